/*
 * Gives the line its two configured points, start at index 0.
 */
#include "tutorial/TutorialEventLineBetweenPositions.h"


namespace vz::game {

void TutorialEventLineBetweenPositions::PlaceEnds(LineRenderer& line) {
    line.SetPoint(0, start);
    line.SetPoint(1, end);
}

}  // namespace vz::game
