/*
 * Builds the smallest setting in which a tutorial can run: a tagged manager, an empty step
 * container and test doubles that write down what reaches them. A test adds step objects under the
 * container, hangs events on them and then starts the manager, which reports to the recording HUD
 * while probe events write to a journal. Both logs keep the order of arrival, and taking one
 * empties it, so the next check sees just what came later. The world double stands apart:
 * TutorialTest does not set it up.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "tutorial/TutorialEvent.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialWorld.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {

// Records every HUD call of the tutorial as one line, e.g. "HighlightBrushType(6,1)".
class RecordingTutorialHud : public TutorialHud {
public:
    std::vector<std::string> calls;

    void HighlightToolType(ToolType t, bool a, bool up) override { Add("HighlightToolType", I(t), a, up); }
    void HighlightBrushType(BrushType b, bool a) override { Add("HighlightBrushType", I(b), a); }
    void HighlightSidePanelTool(SidePanelToolType t) override { Add("HighlightSidePanelTool", I(t)); }
    void HidePointerArrow() override { calls.push_back("HidePointerArrow()"); }
    void TogglePulseAnimationOnStartButton(bool v) override { Add("PulseStart", v); }
    void TogglePulseAnimationOnStopButton(bool v) override { Add("PulseStop", v); }
    void TogglePulseAnimationOnRetryButton(bool v) override { Add("PulseRetry", v); }
    void HighlightTools(bool v) override { Add("HighlightTools", v); }
    void ToggleStartStop(bool v) override { Add("ToggleStartStop", v); }
    void ToggleTools(bool v) override { Add("ToggleTools", v); }
    void ToggleUndo(bool v) override { Add("ToggleUndo", v); }
    void SetForceHideToolsContainer(bool v) override { Add("ForceHideTools", v); }
    void SetToolState(ToolType t, bool v) override { Add("SetToolState", I(t), v); }
    void SetBrushState(BrushType b, bool v) override { Add("SetBrushState", I(b), v); }
    // Keeps the text and the sound flag. The position, the second flag and the number are dropped,
    // so expected strings do not depend on them.
    void ShowInfoWithText(const std::string& text, Vector2, bool sound, bool, float) override {
        calls.push_back(fmt::format("ShowInfo({},{})", text, sound ? 1 : 0));
    }
    void ShowLeftInfoWithText(const std::string& text, Vector2, bool sound, bool, float) override {
        calls.push_back(fmt::format("ShowLeftInfo({},{})", text, sound ? 1 : 0));
    }
    void HideInfoBox() override { calls.push_back("HideInfoBox()"); }
    void ShowInfoBox() override { calls.push_back("ShowInfoBox()"); }
    void EnabledInfoBoxSwallow(bool v) override { Add("Swallow", v); }
    void ShowSwipeGesturesPanel(bool v) override { Add("SwipePanel", v); }
    void ShowTutorialCompletePanel() override { calls.push_back("TutorialCompletePanel()"); }
    void ToggleSelectionPanel(bool v) override { Add("SelectionPanel", v); }
    void ToggleSelectionCopyCut(bool v) override { Add("SelectionCopyCut", v); }
    void ToggleSelectionCut(bool v) override { Add("SelectionCut", v); }
    void ToggleSelectionDelete(bool v) override { Add("SelectionDelete", v); }
    void ToggleSelectionClose(bool v) override { Add("SelectionClose", v); }
    void ToggleClipboardPaste(bool v) override { Add("ClipboardPaste", v); }
    void ToggleClipboardClose(bool v) override { Add("ClipboardClose", v); }
    void SetClipboardFlipHorizontalEnabled(bool v) override { Add("FlipH", v); }
    void SetClipboardFlipVerticalEnabled(bool v) override { Add("FlipV", v); }

    // The calls since the last Take, which starts afresh.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    template <typename E>
    static int I(E e) { return static_cast<int>(e); }
    template <typename... A>
    void Add(const char* name, A... args) {
        // Turns each argument into one integer string, in call order, with false as 0 and true as
        // 1: "PulseStart" with true becomes "PulseStart(1)".
        std::vector<std::string> parts{fmt::format("{}", static_cast<int>(args))...};
        calls.push_back(fmt::format("{}({})", name, fmt::join(parts, ",")));
    }
};

// Counts the rejections the tutorial asks for and lets the world controller's undo carry them out;
// records the paste interruptions.
class CountingTutorialWorld : public TutorialWorld {
public:
    // The count rises before the base undoes anything, so a request counts even when there is
    // nothing to take back.
    void GUIUndo() override {
        ++rejections;
        TutorialWorld::GUIUndo();
    }
    // Written down without calling the base, unlike GUIUndo, so a test sees the request and its
    // force flag but no effect of the base class.
    void InterruptPasting(bool force) override { calls.push_back(force ? "InterruptPasting(1)" : "InterruptPasting(0)"); }
    void InterruptSelectionAndPasting() override { calls.push_back("InterruptSelectionAndPasting()"); }

    int rejections = 0;
    std::vector<std::string> calls;
};

// A tutorial event that writes what happens to it into a shared journal ("show:a", "hide:a",
// "prepare:a") and answers CanConnectPoints as told.
class ProbeEvent : public TutorialEvent {
public:
    std::string id;
    // Not owned. Left null, the probe stays silent; otherwise the vector must outlive the probe.
    std::vector<std::string>* journal = nullptr;
    bool answer = true;

    // Does not go on to the base, while show and hide run the base first, so that a probe's
    // showing state is up to date when the note is written.
    void PrepareEvent() override { Note("prepare"); }
    void ShowEvent() override {
        TutorialEvent::ShowEvent();
        Note("show");
    }
    void HideEvent() override {
        TutorialEvent::HideEvent();
        Note("hide");
    }
    // The points and the brush are ignored, so a test can flip the verdict between two calls with
    // the same points.
    bool CanConnectPoints(Vector2, Vector2, BrushType) override { return answer; }
    using TutorialEvent::Listen;
    using TutorialEvent::Unlisten;

private:
    void Note(const char* what) {
        if (journal) journal->push_back(std::string(what) + ":" + id);
    }
};

// An event of kind T on a new object under parent, tagged for preparation.
template <typename T>
T* AddTaggedEvent(GameObject* parent, const std::string& name = "Event") {
    // Makes a new object per call, so two events added to one step become two children of it, not
    // two components on one object.
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetTag("TutorialEvent");
    return go->AddComponent<T>();
}

// An empty engine with a level's tutorial manager (tagged, with a step container) whose HUD calls
// are recorded.
class TutorialTest : public vz::testing::EngineTest {
protected:
    // The HUD is in place before any step exists, so what the manager sends once started is
    // recorded. StartTutorial is left to the test, after it has added its steps.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("TutorialManager");
        go->SetTag("TutorialManager");
        manager = go->AddComponent<TutorialManager>();
        hud = std::make_shared<RecordingTutorialHud>();
        manager->SetHud(hud);
        container = GameObject::Create("Steps");
        manager->tutorialContainer = container;
    }

    // A new step object at the end of the container.
    GameObject* Step(const std::string& name = "Step") { return GameObject::Create(name, container->transform()); }
    template <typename T>
    T* Event(GameObject* parent, const std::string& name = "Event") {
        return AddTaggedEvent<T>(parent, name);
    }
    // Probes made here share the fixture's journal, so the order in which several steps show and
    // hide can be read from one list. A ProbeEvent made through Event has no journal.
    ProbeEvent* Probe(GameObject* parent, const std::string& id) {
        auto* probe = Event<ProbeEvent>(parent, id);
        probe->id = id;
        probe->journal = &journal;
        return probe;
    }
    // Index of the step shown now (-1 when none).
    int ShownStep() const { return manager->currentEventIndex - 1; }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // The fixture never deletes the manager or the container. The HUD is shared with the manager,
    // so the test reads the same recorder the manager writes to.
    TutorialManager* manager = nullptr;
    std::shared_ptr<RecordingTutorialHud> hud;
    GameObject* container = nullptr;
    std::vector<std::string> journal;
};

}  // namespace vz::game::testing
