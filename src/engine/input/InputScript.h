#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace vz {

// Timed input for headless runs, one event a line:
//
//   # comment
//   10 keydown Space          key names as NameOfKeyCode writes them
//   12 keyup Space
//   20 mousemove 640 360      screen pixels, origin at the bottom left
//   21 mousedown 0            button 0 left, 1 right, 2 middle; optional x y
//   22 mouseup 0 640 360
//   30 wheel 0 1              x y; y > 0 scrolls away from the player
//   40 text é                 the rest of the line; \n \b \t \\ escapes
//   50 touchdown 1 100 200    finger id, x, y (also touchmove, touchup); the pointer follows as
//                             a touch screen's does (see InputSystem)
//   60 focuslost
//   100 quit
//
// The number is the frame the event arrives on, counting the first frame after the script is set as 1.
// A line that does not parse is a log line and is skipped.
class InputScript {
public:
    struct Entry {
        uint64_t frame = 0;
        InputEvent event;
        bool operator==(const Entry&) const = default;
    };

    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");
    // nullopt (and a log line) when the file cannot be read.
    static std::optional<InputScript> Load(const std::string& path);

    // In frame order; lines of the same frame keep their order.
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace vz
