/*
 * On each LineTraced broadcast it asks the LinesCanvasManager whether the tracer is visible and
 * lies between the two points. If either fails, the step goes on waiting for the next trace.
 */
#include "tutorial/TutorialEventWaitForTracerBetweenAnchorPoints.h"

#include "core/StaticStrings.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {

void TutorialEventWaitForTracerBetweenAnchorPoints::ShowEvent() {
    Listen(StaticStrings::LineTraced, [this] {
        LinesCanvasManager* lines = LinesCanvasManager::Instance();
        if (lines->LineTracerIsVisible() && lines->LineTracerActiveBetweenPoints({posA.x, posA.y}, {posB.x, posB.y}))
            NextStep();
    });
}

void TutorialEventWaitForTracerBetweenAnchorPoints::HideEvent() { Unlisten(StaticStrings::LineTraced); }

// The brush parameter is unnamed because it plays no part; the ends alone decide.
bool TutorialEventWaitForTracerBetweenAnchorPoints::CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType) {
    return SameEnds(firstPos, lastPos, {posA.x, posA.y}, {posB.x, posB.y});
}

}  // namespace vz::game
