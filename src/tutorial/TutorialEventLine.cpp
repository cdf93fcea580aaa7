/*
 * Takes a guide line through its step: preparation creates it with two placeholder points, showing
 * lets the subclass place the ends, and hiding destroys it.
 */
#include "tutorial/TutorialEventLine.h"

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialGuideLine.h"

namespace vz::game {

void TutorialEventLine::PrepareEvent() {
    // Preparing twice must not leave the earlier line behind.
    TutorialGuideLine::Destroy(vectorLine);
    vectorLine =
        TutorialGuideLine::Create(LineName(), lineTexture, kWidthPixels, LineType::Continuous, {Vector3{}, Vector3{}});
}

void TutorialEventLine::ShowEvent() {
    showing = true;
    LineRenderer* line = vectorLine.get();
    if (!line) {
        Log::Error("Tutorial line on {} shown without being prepared", gameObject()->name());
        return;
    }
    // The ends are set before the line is made visible, so the placeholders are not what the
    // player sees.
    PlaceEnds(*line);
    TutorialGuideLine::SetVisible(line, true);
    HideDuringRuns(vectorLine);
}

void TutorialEventLine::HideEvent() {
    showing = false;
    TutorialGuideLine::Destroy(vectorLine);
    StopHidingDuringRuns();
}

void TutorialEventLine::Update() {
    if (LineRenderer* line = vectorLine.get(); line && showing) TutorialGuideLine::Scroll(*line);
}

}  // namespace vz::game
