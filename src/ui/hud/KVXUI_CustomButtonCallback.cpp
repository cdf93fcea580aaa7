/*
 * Passes a click to the UIManager instance with this button's object and brush.
 */
#include "ui/hud/KVXUI_CustomButtonCallback.h"

#include "ui/hud/UIManager.h"

namespace vz::game {

void KVXUI_CustomButtonCallback::OnClick() { UIManager::Instance()->ButtonPressed(gameObject(), brushType); }

}  // namespace vz::game
