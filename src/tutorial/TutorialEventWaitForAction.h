#pragma once

#include <cstdint>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Waits for a deletion, a paste or a copy of the selection and points at its side-panel button.
class TutorialEventWaitForAction : public TutorialEvent {
public:
    enum class ActionType : int32_t { Delete = 0, Paste = 1, Copy = 2 };

    ActionType actionType = ActionType::Delete;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
