#pragma once

#include "engine/time/TweenHandle.h"

namespace vz {

// The handle Tween::To and friends return: a weak reference to one value tween.
class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings<Tweener>::TweenSettings;
};

}  // namespace vz
