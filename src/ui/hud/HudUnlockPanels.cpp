#include "ui/hud/HudUnlockPanels.h"

#include <memory>

#include "core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {

namespace {

// The interface's picture of a sprite: the same part of the same texture.
ui::UiSpritePtr InterfaceSprite(const Sprite* sprite) {
    if (!sprite || !sprite->texture()) return nullptr;
    const auto& tex = sprite->texture();
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    auto out = std::make_shared<ui::UiSprite>();
    out->texture = tex;
    Rect r = sprite->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) r = {0.0f, 0.0f, w, h};
    out->uv = {r.x / w, r.y / h, r.width / w, r.height / h};
    out->size = {r.width, r.height};
    return out;
}

}  // namespace

DesktopUIManager* HudUnlockPanels::Hud() const { return gameObject()->GetComponent<DesktopUIManager>(); }

void HudUnlockPanels::Awake() { UnlockPanels::SetCurrent(this); }

void HudUnlockPanels::OnDestroy() {
    if (&UnlockPanels::Current() == this) UnlockPanels::SetCurrent(nullptr);
}

void HudUnlockPanels::ShowNewMaterialPanel(const std::string& materialName, const Sprite* materialIcon,
                                           const std::string& materialDescription, const std::string& strenghText,
                                           const std::string& lengthText, const std::string& costText) {
    if (DesktopUIManager* hud = Hud())
        hud->ShowNewMaterialPanel(materialName, InterfaceSprite(materialIcon), materialDescription, strenghText, lengthText,
                                  costText);
}

void HudUnlockPanels::ShowNewVehiclePanel(const std::string& vehicleName, const Prefab* vehiclePrefab,
                                          const std::string& vehicleDescription) {
    if (DesktopUIManager* hud = Hud()) hud->ShowNewVehiclePanel(vehicleName, vehiclePrefab ? *vehiclePrefab : Prefab{}, vehicleDescription);
}

void HudUnlockPanels::ToggleJumpLevelPanel() {
    if (DesktopUIManager* hud = Hud()) hud->ToggleJumpLevelPanel();
}

void HudUnlockPanels::UnlockShowStress() {
    if (DesktopUIManager* hud = Hud()) hud->UnlockShowStress();
}

void HudUnlockPanels::UnlockToggleGrid() {
    if (DesktopUIManager* hud = Hud()) hud->UnlockToggleGrid();
}

}  // namespace vz::game
