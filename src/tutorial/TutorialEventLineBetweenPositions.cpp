#include "tutorial/TutorialEventLineBetweenPositions.h"

#include "tutorial/TutorialGuideLine.h"

namespace vz::game {

void TutorialEventLineBetweenPositions::PlaceEnds(LineRenderer& line) {
    line.SetPoint(0, start);
    line.SetPoint(1, end);
    TutorialGuideLine::SetVisible(&line, true);
}

}  // namespace vz::game
