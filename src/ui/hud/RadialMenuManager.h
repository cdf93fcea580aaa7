#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

class DesktopUIManager;

// The eight-slice pie menu of materials and tools: built from one slice template, laid out on a
// circle, animated out and back, the slice under the pointer highlighted and performed on a click or
// when the menu is toggled shut over it. Which slices work follows the tools the level offers.
class RadialMenuManager : public Component {
public:
    using BrushType = WorldBehaviourScript::BrushType;
    enum class RadialToolType : int32_t {
        Road = 0,
        Iron = 1,
        Steel = 2,
        Hydraulic = 3,
        Cable = 4,
        Suspension = 5,
        Undooo = 6,
        Clear = 7,
        Count = 8
    };
    // Distance of an open slice from the centre.
    static constexpr float kRadius = 80.0f;
    // How far the centre keeps from the screen's edges: the slices' outer rim and their tooltips.
    static constexpr float kScreenMargin = 150.0f;

    // The registered template every slice is made from; it carries a RadialMenuItem.
    std::string itemTemplate = "RadialMenuItem";
    ui::UiSpritePtr roadIconResource, ironIconResource, steelIconResource, hydraulcIconResource, cableIconResource,
        suspensionIconResource, undoIconResource, clearIconResource;
    std::vector<Handle<GameObject>> items;
    bool expanded = false;
    float duration = 0.2f;
    std::vector<RadialToolType> enabledTools;
    // The HUD whose tool choice, undo and clear the slices perform.
    Handle<DesktopUIManager> hud;

    void Toggle();
    void Expand();
    void Close();
    bool IsRadialMenuOpen() const { return expanded; }
    void CloseRadialMenuIfNecessary();
    void ToolClicked(RadialToolType type);
    void PerformToolAction(RadialToolType type);
    void EnableTool(BrushType brush);
    void AddClearAndUndoTools();
    void EnabledTutorialMode(bool enabled);
    void ResetEnabledTools();
    void UpdateEnabledTools();
    void UpdateAmountsAvailableOnWheel();
    int AmountAvailableForToolType(RadialToolType type) const;
    static bool ShowResourceLimitLabelForToolType(RadialToolType type);
    void CalculatePositionsForItems();
    void DisableAllItems();
    void EnableAllItems();
    void SetShowTooltip(bool value);
    ui::UiSpritePtr iconImageForToolType(RadialToolType type) const;
    static std::string HotkeyTextForTooltype(RadialToolType type);
    static std::string LocalizedTooltipTextForTooltype(RadialToolType type) { (void)type; return "MISSING TEXT"; }
    // The brush whose pieces a material slice counts; none for undo and clear.
    static bool BrushForToolType(RadialToolType type, BrushType& brush);
    // Where the menu's centre goes for a pointer at `pointer`.
    static Vector2 ClampedCentre(Vector2 pointer, float screenWidth, float screenHeight);

    void Awake() override;
    void Start() override;

    // Builds the slices from the template; the first Awake does it (tests build earlier).
    void BuildItems();

private:
    bool built_ = false;
};

}  // namespace vz::game
