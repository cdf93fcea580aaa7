#pragma once

#include <string>

#include "core/Prefab.h"
#include "core/Singleton.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {
class Text;
}

namespace vz::game {

// The developer's level grid: every campaign level as a text button in columns, top to bottom then
// left to right; a click enters the level, hovering shows its description.
class LevelManagerUI : public Singleton<LevelManagerUI> {
public:
    static constexpr float kMargin = 10.0f;

    Handle<GameObject> listView;  // parent of the entries
    Prefab buttonPrefab;          // one entry: a LevelSelectButton with a text child
    Handle<ui::Text> levelPreviewText;
    float cellHeight = 30.0f;
    float cellWidth = 200.0f;
    bool canLoad = true;

    // Lays the entries out: rows = this rectangle's height / cellHeight (whole), entry i in column
    // i / rows and row i - rows x column.
    void Start() override;

    // Enters the level by name, once.
    void LoadLevelByName(const std::string& levelName);
    void ShowPreviewText(const std::string& text);
    void HidePreviewText();
    void Quit();
};

}  // namespace vz::game
