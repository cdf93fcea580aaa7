#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vz::game {

class DesktopUIManager;

// The level description: title, budget, materials and author over the level's event graph in the
// middle of the screen (normal layout), or, while a run goes, the graph alone at the top left with
// the running groups lit. Escape closes it, and Space too in the normal layout.
class LevelDescriptionPanel : public Component {
public:
    Handle<GameObject> container;
    Handle<GameObject> infoContainer;
    Handle<GameObject> descriptionTitle, descriptionBudget, descriptionMaterials, descriptionAuthor;
    // The read-only event graph; it shows the lit groups.
    Handle<GameObject> nodeEditor;
    Handle<GameObject> background;
    bool dismissWithSpace = true;

    void SetLevelDescriptionTitle(const std::string& text);
    void SetLevelDescriptionBudget(const std::string& text);
    void SetLevelDescriptionMaterials(const std::string& text);
    void SetNormal();
    // `activeGroups`: the groups already running, lit at once in that order.
    void SetNodeEditorOnly(const std::vector<int>& activeGroups);
    void GroupStarted(int id);
    void GroupEnded(int id);
    void OnHide();
    void OnDisable() override { OnHide(); }
    void Update() override;
    bool ShouldBlockSpaceBar() const;
    GameObject* GetNodeEditor() const { return nodeEditor.get(); }
    // The graph's lit groups, in the order they lit.
    const std::vector<int>& LitGroups() const { return litGroups_; }

private:
    void SimulationClear();
    void SimulationStartGroup(int id);
    void RefreshGraphText();
    std::vector<int> litGroups_;
    bool listening_ = false;
};

}  // namespace vz::game
