#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace vz {
class Texture;
}  // namespace vz

namespace vz::game {

// The dashed, scrolling guide lines of the tutorial: a vector line of the engine, black at 30
// percent, its texture repeating every four widths, on its own object in the world.
class TutorialGuideLine {
public:
    TutorialGuideLine() = delete;

    // A new line object of that name, not drawn until made visible; discrete lines draw one segment
    // per pair of points.
    static LineRenderer* Create(const std::string& name, const std::shared_ptr<Texture>& texture, float widthPixels,
                                LineType type, std::vector<Vector3> points);
    // Moves the dashes along: the offset is the remainder of -2 x real time by 1.
    static void Scroll(LineRenderer& line);
    static void SetVisible(LineRenderer* line, bool visible);
    // The dash texture the game's tutorial levels give their lines: white dashes with gaps.
    static std::shared_ptr<Texture> Dashes();
    // Destroys the line's object at the end of the frame.
    static void Destroy(Handle<LineRenderer>& line);
};

}  // namespace vz::game
