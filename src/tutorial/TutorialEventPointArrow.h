#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// An arrow of the level that points at something while its step shows.
class TutorialEventPointArrow : public TutorialEvent {
public:
    Handle<GameObject> arrowPrefab;

    void PrepareEvent() override;
    void ShowEvent() override;
    void HideEvent() override;

private:
    void SetArrowActive(bool value);
};

}  // namespace vz::game
