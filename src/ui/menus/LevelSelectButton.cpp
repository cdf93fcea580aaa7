/*
 * Passes clicks and hovers to the grid, which must exist by then. Hovers stop for this entry once
 * it was clicked, and for all entries once the grid's canLoad is cleared.
 */
#include "ui/menus/LevelSelectButton.h"

#include "ui/menus/LevelManagerUI.h"

namespace vz::game {

void LevelSelectButton::Click() {
    LevelManagerUI::Instance()->LoadLevelByName(level.levelName);
    sendEvents = false;
}

void LevelSelectButton::OnEnterMouse() {
    LevelManagerUI* grid = LevelManagerUI::Instance();
    if (sendEvents && grid->canLoad) grid->ShowPreviewText(level.description);
}

void LevelSelectButton::OnExitMouse() {
    LevelManagerUI* grid = LevelManagerUI::Instance();
    if (sendEvents && grid->canLoad) grid->HidePreviewText();
}

}  // namespace vz::game
