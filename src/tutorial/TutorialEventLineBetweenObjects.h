#pragma once

#include "tutorial/TutorialEventLine.h"

namespace vz::game {

// A guide line from one object's position to another's.
class TutorialEventLineBetweenObjects : public TutorialEventLine {
public:
    Handle<GameObject> objectA;
    Handle<GameObject> objectB;

protected:
    std::string LineName() const override { return "Line"; }
    void PlaceEnds(LineRenderer& line) override;
};

}  // namespace vz::game
