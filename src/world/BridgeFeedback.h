#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// Everything the bridge editor tells the player or asks of its neighbours while it edits: the HUD's
// budget line, counters and error boxes, the error sound, the tutorial's restrictions and the line
// tracer. One seam, so the editing rules run and are tested without a HUD; the default forwards to
// the real HUD, sound, tutorial and tracer.
class BridgeFeedback {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    // The controller whose tutorial the default answers read; none reads as no tutorial.
    explicit BridgeFeedback(WorldBehaviourScript* world = nullptr);
    virtual ~BridgeFeedback() = default;

    // --- HUD ---------------------------------------------------------------------------------------
    virtual void UpdateBudgetSpent(int32_t spent);
    virtual void SetBudget(int32_t budget);
    virtual void ShowResourceLimit(BrushType brush, int32_t used, int32_t budgeted);
    virtual void HideResourceLimit(BrushType brush);
    // The "Out of money!" error box.
    virtual void DisplayNoMoreMoney();
    // The "CantCreateAnymoreX" error box naming the material, with the error sound.
    virtual void DisplayNoMorePieces(const std::string& localizedMaterial);
    // An error box with a localised term's text.
    virtual void DisplayErrorBoxWithText(const std::string& text, bool autoHide, float delay);
    virtual void ShowLimitedResourceUsedPanelString(const std::string& text);
    virtual void UpdateUndoRedoState(bool canUndo, bool canRedo);
    // The HUD selects the road tool.
    virtual void ResetToRoad();
    // A load: the HUD back to its building state (panels hidden, start shown, build bar in).
    virtual void ImplicitStopFromLoading();
    // Unlimited materials came on after a load: the HUD's tools back to their defaults.
    virtual void ResetToDefaults();

    // --- Sound -------------------------------------------------------------------------------------
    virtual void PlayErrorSound();

    // --- Tutorial ----------------------------------------------------------------------------------
    virtual bool TutorialActive() const;
    // The tutorial has constraints: then its own point check alone decides what may be drawn.
    virtual bool TutorialConstrainsExist() const;
    virtual bool TutorialCanConnectPoints(Vector2 a, Vector2 b, BrushType brush) const;
    // The running tutorial step forbids undo (redo).
    virtual bool TutorialDisablesUndo() const;
    virtual bool TutorialDisablesRedo() const;
    // The bridge was cleared: the level's tutorial starts again from its first step.
    virtual void ResetTutorial();

    // --- Line tracer -------------------------------------------------------------------------------
    // The point of the visible tracer line nearest to p within range and no farther than maxLength
    // from origin; none when no tracer line shows or none is near.
    virtual std::optional<Vector2> LineTracerClosestPoint(Vector2 p, Vector2 origin, float range, float maxLength);
    // The HUD's tracer panel (defaults in BridgeFeedbackTracer.cpp): opened with all its tools or
    // closed; the live measure hidden; the fill-length slider's range and value, and its value
    // rounded to the tenth; the HUD's tracer clear, which drops the trace through the world.
    virtual void ShowLineTracerPanel(bool show, bool allTools);
    virtual void HideLiveMeasure();
    virtual void SetLineTracerFillRange(float min, float max, float value);
    virtual float LineTracerFillGetMax();
    virtual void LineTracerClear(WorldBehaviourScript& world);

    // --- Building-screen input, selection and clipboard (defaults in BridgeFeedbackInput.cpp) -------
    // What the level's tutorial forbids now (whether it runs is TutorialActive); nothing without one.
    enum class TutorialRule { Interaction, Move, Select, Undo, Drawing };
    virtual bool TutorialForbids(TutorialRule rule) const;
    // A modal HUD panel is open: the building screen takes no input.
    virtual bool IsSomePanelShowing() const;
    virtual void ShowPistonRatePanelWithText(const std::string& text);
    virtual void HidePistonRatePanel();
    // The selection panel, and its copy and cut buttons.
    virtual void ToggleSelectionPanel(bool show);
    virtual void ToggleSelectionCopyCut(bool enabled);
    virtual void ToggleClipboardPanel(bool show);
    // The ghost's rotation in degrees.
    virtual void ShowClipboardDegreeSymbol(float angle);
    virtual void LineTracerCollapseShapes();
    virtual void LineTracerSetShape(int shape);
    // The tracer's tangents button is highlighted while a trace is drawn.
    virtual void LineTracerStartDrawing();

    // --- Run results (defaults in BridgeFeedbackRun.cpp) ----------------------------------------------
    // The level-complete panel after a won run: the completion state to show, whether statistics
    // may be sent, the money spent and the check value the statistics report carries.
    virtual void ShowLevelComplete(WorldBehaviourScript::CompletionState state, bool submitStatistics, int32_t spent,
                                   int32_t checkValue);
    virtual void ShowWorkshopSubmissionPanel();
    // The sandbox's switch back to the level creator, shown again when a run stops.
    virtual void ShowSandboxSwitchButton(bool show);

private:
    Handle<WorldBehaviourScript> world_;
    // The fill length when the scene has no slider.
    float fillMaximum_ = 2.0f;
};

}  // namespace vz::game
