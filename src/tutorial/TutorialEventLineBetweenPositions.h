#pragma once

#include "tutorial/TutorialEventLine.h"

namespace vz::game {

// A guide line between two points of the level.
class TutorialEventLineBetweenPositions : public TutorialEventLine {
public:
    Vector3 start;
    Vector3 end;

protected:
    std::string LineName() const override { return "LineBetweenPositions"; }
    void PlaceEnds(LineRenderer& line) override;
};

}  // namespace vz::game
