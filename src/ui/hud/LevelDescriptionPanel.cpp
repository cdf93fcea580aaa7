/*
 * Switches one panel between two layouts and keeps the graph's text in step with a list of lit
 * group ids. Both layout methods set the shared frame, the background and the dismiss flag and
 * empty the list. The graph-only layout also subscribes to the group start and end messages, whose
 * handlers then edit the list. Every change of the list ends in RefreshGraphText, which rebuilds
 * the whole string. The subscription survives a switch back to the normal layout and ends in
 * OnHide.
 */
#include "ui/hud/LevelDescriptionPanel.h"

#include <algorithm>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {
namespace {

void Write(const Handle<GameObject>& h, const std::string& text) {
    if (GameObject* go = h.get())
        if (auto* t = go->GetComponent<ui::Text>()) t->SetText(text);
}

// The colour closes after the colon, so just the label is grey and the value keeps the text's own
// colour.
std::string GreyLabel(const char* term, const std::string& value) {
    return "<#dddddd>" + ScriptLocalization::Get(term) + ":</color> " + value;
}

// The frame holds the lines over the graph, or the graph alone.
constexpr Vector2 kNormalSize{620.0f, 400.0f};
constexpr Vector2 kGraphOnlySize{620.0f, 200.0f};

// Anchors and pivot all take the same corner, so `position` runs from that point of the parent to
// the same point of the frame. With {0, 1} and {10, -60} the frame's top left corner sits 10 right
// of and 60 below the parent's.
void Frame(const Handle<GameObject>& container, Vector2 corner, Vector2 position, Vector2 size, float opacity) {
    GameObject* go = container.get();
    if (!go) return;
    if (ui::RectTransform* rt = ui::RectTransform::Of(go)) {
        rt->SetAnchors(corner, corner);
        rt->SetPivot(corner);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
    }
    if (auto* image = go->GetComponent<ui::Image>()) image->SetColor(Color(0.15f, 0.15f, 0.15f, opacity));
}

}  // namespace

void LevelDescriptionPanel::SetLevelDescriptionTitle(const std::string& text) { Write(descriptionTitle, text); }

void LevelDescriptionPanel::SetLevelDescriptionBudget(const std::string& text) {
    Write(descriptionBudget, GreyLabel("Budget", text));
}

void LevelDescriptionPanel::SetLevelDescriptionMaterials(const std::string& text) {
    Write(descriptionMaterials, GreyLabel("Materials", text));
}

void LevelDescriptionPanel::SetNormal() {
    if (GameObject* go = nodeEditor.get()) go->SetActive(true);
    if (GameObject* go = infoContainer.get()) go->SetActive(true);
    Frame(container, {0.5f, 0.5f}, {0.0f, 0.0f}, kNormalSize, 1.0f);
    if (GameObject* go = background.get())
        if (auto* image = go->GetComponent<ui::Image>()) image->SetEnabled(true);
    dismissWithSpace = true;
    SimulationClear();
}

void LevelDescriptionPanel::SetNodeEditorOnly(const std::vector<int>& activeGroups) {
    if (GameObject* go = nodeEditor.get()) go->SetActive(true);
    // A second call without a hide in between must not register the same handlers again.
    if (!listening_) {
        Messenger::AddListener(StaticStrings::NodeManagerGroupStart, this, &LevelDescriptionPanel::GroupStarted);
        Messenger::AddListener(StaticStrings::NodeManagerGroupEnd, this, &LevelDescriptionPanel::GroupEnded);
        listening_ = true;
    }
    if (GameObject* go = infoContainer.get()) go->SetActive(false);
    Frame(container, {0.0f, 1.0f}, {10.0f, -60.0f}, kGraphOnlySize, 0.5f);
    if (GameObject* go = background.get())
        if (auto* image = go->GetComponent<ui::Image>()) image->SetEnabled(false);
    // Groups left from an earlier display go out before the running ones are lit.
    SimulationClear();
    // Going through SimulationStartGroup drops repeats: ids 3, 7, 3 light 3 and 7.
    for (int id : activeGroups) SimulationStartGroup(id);
    dismissWithSpace = false;
}

void LevelDescriptionPanel::GroupStarted(int id) { SimulationStartGroup(id); }

void LevelDescriptionPanel::GroupEnded(int id) {
    // An id that isn't lit leaves the list as it is; the others keep their order.
    litGroups_.erase(std::remove(litGroups_.begin(), litGroups_.end(), id), litGroups_.end());
    RefreshGraphText();
}

void LevelDescriptionPanel::OnHide() {
    // OnHide can run twice, once called directly and once through OnDisable; the second call finds
    // the flag down and stops here.
    if (!listening_) return;
    if (Messenger::HasEvent(StaticStrings::NodeManagerGroupStart))
        Messenger::RemoveListener(StaticStrings::NodeManagerGroupStart, this, &LevelDescriptionPanel::GroupStarted);
    if (Messenger::HasEvent(StaticStrings::NodeManagerGroupEnd))
        Messenger::RemoveListener(StaticStrings::NodeManagerGroupEnd, this, &LevelDescriptionPanel::GroupEnded);
    listening_ = false;
}

void LevelDescriptionPanel::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape) && !(dismissWithSpace && Input::GetKeyUp(KeyCode::Space))) return;
    // The panel doesn't deactivate itself but asks the HUD above to hide it; without one the key
    // does nothing.
    if (auto* hud = GetComponentInParent<DesktopUIManager>(true)) hud->HideLevelDescription();
}

// True just while a released Space would close the panel.
bool LevelDescriptionPanel::ShouldBlockSpaceBar() const { return gameObject()->activeSelf() && dismissWithSpace; }

void LevelDescriptionPanel::SimulationClear() {
    litGroups_.clear();
    RefreshGraphText();
}

void LevelDescriptionPanel::SimulationStartGroup(int id) {
    if (std::find(litGroups_.begin(), litGroups_.end(), id) == litGroups_.end()) litGroups_.push_back(id);
    RefreshGraphText();
}

// Until the graph has its own canvas, the view names the groups that run.
void LevelDescriptionPanel::RefreshGraphText() {
    GameObject* graph = nodeEditor.get();
    auto* text = graph ? graph->GetComponentInChildren<ui::Text>(true) : nullptr;
    if (!text) return;
    std::string s;
    // The empty string marks the first group, which opens the colour once for all of them. Groups
    // 2 and 5 read "[2]  [5]" in one colour, and an empty list gives an empty text without a stray
    // closing tag.
    for (int id : litGroups_) s += (s.empty() ? "<#ffd24a>[" : "  [") + std::to_string(id) + "]";
    if (!s.empty()) s += "</color>";
    text->SetText(s);
}

}  // namespace vz::game
