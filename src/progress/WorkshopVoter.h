#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace vz::ui {
class Button;
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// The thumbs-up and thumbs-down buttons of a workshop item: the vote the player cast shows in the
// selected colours. No workshop exists here, so no vote ever arrives and the presses do nothing.
class WorkshopVoter : public Component {
public:
    Handle<ui::Button> up;
    Handle<ui::Button> down;
    ui::ColorBlock normal;
    ui::ColorBlock selected;
    bool votedUp = false;
    bool votedDown = false;

    // Listens for "WorkshopVoteRetrieved" (true for up) and shows the current vote.
    void Start() override;

    void SetVote(bool voteUp);
    void Reset();
    void UpPressed() {}
    void DownPressed() {}
    void UpdateThumbs();

    // A plain widget under parent: the two buttons side by side.
    static WorkshopVoter* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
