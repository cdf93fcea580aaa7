#pragma once

#include <cstdint>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Waits for a box selection of exactly the lesson's pieces; then it frees the next lesson's editing
// and ends its step. A wrong selection closes the selection panel and the step goes on.
class TutorialEventWaitForSelection : public TutorialEvent {
public:
    enum class Context : int32_t { Tutorial3 = 0, Tutorial6 = 1 };

    Context context = Context::Tutorial3;

    void ShowEvent() override;
    void HideEvent() override;

private:
    void SelectionEnded();
    bool Satisfied() const;
};

}  // namespace vz::game
