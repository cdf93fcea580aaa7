#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vz {

// One full-canvas picture of an animation, rows top to bottom.
struct GifFrame {
    std::vector<Color32> pixels;  // width * height of the animation
    int delayCentiseconds = 0;    // how long this frame stays before the next one
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    int loopCount = 0;  // repeats after the first play, 0 forever; -1: no loop block, one play
    std::vector<GifFrame> frames;
};

}  // namespace vz
