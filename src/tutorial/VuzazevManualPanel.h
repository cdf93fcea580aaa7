#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class RectTransform;
class ScrollRect;
}  // namespace vz::ui

namespace vz::game {

class VuzazevManualIndex;
class VuzazevManualVehicle;

// The in-game manual: a chapter index on the left, the selected chapter on the right. Its content is
// the text resource "guide-" + the current language (English when there is none), read and split
// each time the panel is shown; the fourth chapter also lists every vehicle, the ninth is centred.
class VuzazevManualPanel : public Component {
public:
    // The chapter whose elements are followed by the vehicle list, and the one shown centred.
    static constexpr int32_t kVehicleChapter = 3;
    static constexpr int32_t kCentredChapter = 8;
    static constexpr int32_t kVehicleTypeCount = 21;

    // A closed manual panel, full size under parent, with its index, chapter area and vehicle list.
    static VuzazevManualPanel* Build(ui::RectTransform* parent);

    // The file of a manual text resource, "Manual/<name>.txt" in the resource folder; none for a name
    // that is not a plain file name.
    static std::optional<std::filesystem::path> TextResourceFile(const std::string& name);
    // The manual text for the language, or the English one when that language has none; empty (logged)
    // when not even English is there.
    static std::string LoadManualText(const std::string& language);

    // Shows a chapter (counted from 0) in place of the shown one; past the last chapter nothing is shown.
    void SelectChapter(int32_t chapter);
    // Hides the panel (its close control).
    void Close();
    // Loads the manual text for the current language, splits it and rebuilds the index and the vehicle
    // list; at the end of the frame chapter 0 is selected. Runs every time the panel is shown.
    void Rebuild();

    void OnEnable() override;

    Handle<ui::RectTransform> activeChapterContainer;
    Handle<ui::RectTransform> indexContainer;
    Handle<ui::RectTransform> vehicleContainer;
    Handle<ui::ScrollRect> chapterScroll;

    std::vector<std::string> chapters;
    std::vector<Handle<GameObject>> activeElements;
    std::vector<Handle<VuzazevManualIndex>> indices;
    std::vector<Handle<VuzazevManualVehicle>> vehicles;

private:
    Routine SelectFirstChapterAtEndOfFrame();
    void BuildIndex();
    void BuildVehicleList();
    void AddElement(GameObject* element);
    float ChapterAreaWidth() const;
};

}  // namespace vz::game
