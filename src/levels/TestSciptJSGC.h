#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A leftover test component; Main does nothing.
class TestSciptJSGC : public Component {
public:
    void Main() {}
};

}  // namespace vz::game
