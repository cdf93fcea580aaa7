#pragma once

#include <cstdint>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Waits for one flip of the clipboard content, with only that flip's button usable.
class TutorialEventWaitForFlip : public TutorialEvent {
public:
    enum class FlipType : int32_t { Horizontal = 0, Vertical = 1 };

    FlipType flipType = FlipType::Horizontal;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
