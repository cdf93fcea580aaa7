/*
 * Gives HUD tests a scripted game world and a started HUD to drive. A test stages the fake's
 * public fields, plays keys and runs frames, then compares the log of commands or inspects the
 * HUD's objects. Queries return the fields and leave no trace in the log, while commands append
 * one entry and sometimes change the fields too. The fixture is a template over the world type, so
 * an extended fake can reuse the same set-up.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiFontMetrics.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/HudWorld.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game::testing {

// A world controller that records what the HUD asks of it and follows the run rules the HUD relies
// on: pause toggles only while simulating, a new time scale resumes a paused run.
class FakeHudWorld : public HudWorld {
public:
    // Tests write these directly to stage a situation. Such a write is not logged and nothing
    // keeps the flags consistent, so a paused run needs both simulating and paused set.
    bool simulating = false;
    bool paused = false;
    bool drawing = false;
    bool pasting = false;
    bool cameraAnimating = false;
    bool creatorMode = false;
    bool canStart = true;
    bool grid = true;
    bool stress = false;
    int selected = 0;
    float timeScale = 1.0f;
    std::set<BrushType> resources{BrushType::BrushRoad, BrushType::BrushSegment};
    std::string levelName = "Easy_001";
    LevelManager::LevelCategory category = LevelManager::LevelCategory::Alpine;
    LevelManager::FileType fileType = LevelManager::FileType::JSON;
    bool overlay = false;
    bool replayEditor = false;
    bool fileMenu = false;
    // Commands in the order received. Tests compare the strings exactly, so a changed format here
    // breaks their expectations.
    std::vector<std::string> calls;

    bool IsSimulating() const override { return simulating; }
    bool IsPaused() const override { return paused; }
    bool IsDrawing() const override { return drawing; }
    bool IsPasting() const override { return pasting; }
    bool IsCameraAnimating() const override { return cameraAnimating; }
    bool IsCreatorModeActive() const override { return creatorMode; }
    int SelectedObjectsCount() const override { return selected; }
    bool IsResourceAvailable(BrushType b) const override { return resources.count(b) > 0; }
    bool CanStartSimulation() const override { return canStart; }
    void StartSimulation() override {
        calls.push_back("StartSimulation");
        simulating = true;
    }
    // Ends a pause together with the run but leaves timeScale as it was. Flags print as words, for
    // example StopSimulation(true,false).
    void StopSimulation(bool reset, bool camera) override {
        calls.push_back(fmt::format("StopSimulation({},{})", reset, camera));
        simulating = paused = false;
    }
    float TogglePause() override {
        calls.push_back("TogglePause");
        if (simulating) paused = !paused;
        // Returns the speed now in force. With timeScale 2 during a run, the first toggle gives 0
        // and the second gives 2, because pausing leaves timeScale alone.
        return paused ? 0.0f : timeScale;
    }
    void SetTimeScale(float v) override {
        // The g format drops trailing zeros: 2.0f is logged as SetTimeScale(2) and 0.5f as
        // SetTimeScale(0.5).
        calls.push_back(fmt::format("SetTimeScale({:g})", v));
        timeScale = v;
        paused = false;
    }
    bool ToggleGrid() override {
        calls.push_back("ToggleGrid");
        return grid = !grid;
    }
    bool ToggleStress() override {
        calls.push_back("ToggleStress");
        return stress = !stress;
    }
    // From here to ClipboardRotateStep the commands are recorded without touching the state:
    // selected keeps its count after DeleteSelectedObjects, and drawing stays true after
    // InterruptDrawing until the test changes it.
    void SwitchToCreatorMode() override { calls.push_back("SwitchToCreatorMode"); }
    void InterruptDrawing() override { calls.push_back("InterruptDrawing"); }
    void InterruptPasting(bool force) override { calls.push_back(fmt::format("InterruptPasting({})", force)); }
    void DeselectAllObjects() override { calls.push_back("DeselectAllObjects"); }
    void DeleteSelectedObjects() override { calls.push_back("DeleteSelectedObjects"); }
    void CopySelectedObjects(bool d) override { calls.push_back(fmt::format("CopySelectedObjects({})", d)); }
    void CutSelectedObjects() override { calls.push_back("CutSelectedObjects"); }
    void ClipboardFlipHorizontal() override { calls.push_back("ClipboardFlipHorizontal"); }
    void ClipboardFlipVertical() override { calls.push_back("ClipboardFlipVertical"); }
    void ClipboardRotateStep(float s) override { calls.push_back(fmt::format("ClipboardRotateStep({:g})", s)); }
    // Tools, undo, tracer and hydraulics controller.
    BrushType brush = BrushType::BrushRoad;
    bool canUndo = false;
    bool canRedo = false;
    bool tracerVisible = false;
    bool tangentLock = true;
    BrushType Brush() const override { return brush; }
    void GUIBrush(BrushType b) override {
        calls.push_back(fmt::format("GUIBrush({})", static_cast<int>(b)));
        brush = b;
    }
    void GUIUndo() override { calls.push_back("GUIUndo"); }
    void GUIRedo() override { calls.push_back("GUIRedo"); }
    bool AnythingLeftToUndo() const override { return canUndo; }
    // Pieces left per material; a material not listed has no limit.
    std::map<BrushType, int> amountsLeft;
    int AmountLeftForResource(BrushType b) const override {
        auto it = amountsLeft.find(b);
        // An unlisted material reports 99. One listed with 0 reports 0, which is how a test makes
        // a material run out.
        return it == amountsLeft.end() ? 99 : it->second;
    }
    bool AnythingLeftToRedo() const override { return canRedo; }
    void CreateFromClipboard() override { calls.push_back("CreateFromClipboard"); }
    void ClipboardRotateStart(float s) override { calls.push_back(fmt::format("ClipboardRotateStart({:g})", s)); }
    void InterruptTracing() override { calls.push_back("InterruptTracing"); }
    void LineTracerFill() override { calls.push_back("LineTracerFill"); }
    void UpdateLineTracerMaxFillPreviewNodes() override { calls.push_back("UpdateLineTracerMaxFillPreviewNodes"); }
    void TracerShowHandles(bool v) override { calls.push_back(fmt::format("TracerShowHandles({})", v)); }
    bool TracerIsVisible() const override { return tracerVisible; }
    bool TracerToggleTangentLock() override {
        calls.push_back("TracerToggleTangentLock");
        return tangentLock = !tangentLock;
    }
    void TracerChangeDensity(int v) override { calls.push_back(fmt::format("TracerChangeDensity({})", v)); }
    void TracerFlip() override { calls.push_back("TracerFlip"); }
    void TracerSetShape(int p) override { calls.push_back(fmt::format("TracerSetShape({})", p)); }
    void TracerSetShapeSilent(int p) override { calls.push_back(fmt::format("TracerSetShapeSilent({})", p)); }
    void EnableHydraulicsControllerMode(bool v) override {
        calls.push_back(fmt::format("EnableHydraulicsControllerMode({})", v));
    }
    void HydraulicControllerSelectAll(bool v) override {
        calls.push_back(fmt::format("HydraulicControllerSelectAll({})", v));
    }

    std::string LevelName() const override { return levelName; }
    LevelManager::LevelCategory LevelCategory() const override { return category; }
    LevelManager::FileType LevelFileType() const override { return fileType; }
    bool IsOverlayShowing() const override { return overlay; }
    bool IsReplayEditorShowing() const override { return replayEditor; }
    bool IsSandboxFileMenuShowing() const override { return fileMenu; }
};

// A clean engine with a HUD built on a fake world, started (one frame run), and helpers that play
// keys through the input system the way a player's keyboard does.
template <typename World>
class HudTestOn : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Screen and font metrics are static state, so they are put back to a known start before a
        // HUD is built on them.
        ui::UiScreen::Reset();
        ui::UiFontMetrics::SetCurrent(nullptr);
        // One term has a translation and the rest give nullopt, so both a translated text and a
        // missing one can be tested.
        ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
            if (term == "Pause") return std::string("Pausa");
            return std::nullopt;
        });
        // Has to come before Build, or a change made in an override would reach the HUD after it
        // had read its starting values.
        BeforeBuild();
        hud = DesktopUIManagerBuilder::Build(&world);
        Frames(1);
        // Drops what the HUD asked for while starting, so a test's log begins empty.
        world.calls.clear();
    }
    void TearDown() override {
        ScriptLocalization::SetTermSource({});
        EngineTest::TearDown();
        ui::UiScreen::Reset();
    }

    // Settings and world state the HUD reads when it starts.
    virtual void BeforeBuild() {}

    static void Key(KeyCode key, bool down) {
        InputEvent e;
        e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = key;
        InputSystem::Instance().Inject(e);
    }
    // One frame in which `down` go down and `up` come up (the up keys were pressed a frame before).
    void Play(std::initializer_list<KeyCode> down, std::initializer_list<KeyCode> up = {}) {
        // With Play({Space}, {Escape}), Escape goes down and a frame runs, then the log is cleared
        // and the effects of that press are dropped. The next frame carries Space going down and
        // Escape coming up, and its calls stay in the log.
        if (up.size() > 0) {
            for (KeyCode k : up) Key(k, true);
            Frames(1);
        }
        world.calls.clear();
        for (KeyCode k : down) Key(k, true);
        for (KeyCode k : up) Key(k, false);
        Frames(1);
        // Injected with no frame after it, so the log still covers a single frame. A test that
        // needs the effect of the release must run another frame itself.
        for (KeyCode k : down) Key(k, false);
    }
    // Press then release in consecutive frames; the calls of both frames are kept.
    void Tap(KeyCode key) {
        world.calls.clear();
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    // An empty handle counts as not active. The helpers below dereference at once and need an
    // object that carries the component.
    static bool Active(const Handle<GameObject>& h) { return h && h->activeSelf(); }
    static bool Highlighted(const Handle<GameObject>& h) { return h->GetComponent<OutlineButton>()->IsHighlighted(); }
    static void SetInteractable(const Handle<GameObject>& h, bool v) { h->GetComponent<ui::Selectable>()->SetInteractable(v); }
    std::string SpeedLabel() const { return hud->currentSpeedLabel->GetComponent<ui::Text>()->text(); }

    World world;
    // Belongs to the current engine. A test that resets the engine must build again and assign
    // this before using helpers that go through it.
    DesktopUIManager* hud = nullptr;
};

using HudTest = HudTestOn<FakeHudWorld>;

}  // namespace vz::game::testing
