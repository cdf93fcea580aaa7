/*
 * Shows a workshop vote as two buttons, tinting the one that matches the vote. A vote arrives as a
 * message, is stored in two flags, and UpdateThumbs turns the flags into button colours.
 */
#include "progress/WorkshopVoter.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"

namespace vz::game {

void WorkshopVoter::Start() {
    Messenger::AddListener(StaticStrings::WorkshopVoteRetrieved, this, &WorkshopVoter::SetVote);
    UpdateThumbs();
}

// False means a down vote, not a missing one, so exactly one flag is set afterwards; Reset is what
// clears both.
void WorkshopVoter::SetVote(bool voteUp) {
    votedUp = voteUp;
    votedDown = !voteUp;
    UpdateThumbs();
}

void WorkshopVoter::Reset() {
    votedUp = false;
    votedDown = false;
    UpdateThumbs();
}

// Must run after each change of the flags, as the buttons don't follow them by themselves. A
// missing button is skipped.
void WorkshopVoter::UpdateThumbs() {
    if (ui::Button* b = up.get()) b->SetColors(votedUp ? selected : normal);
    if (ui::Button* b = down.get()) b->SetColors(votedDown ? selected : normal);
}

WorkshopVoter* WorkshopVoter::Create(ui::RectTransform* parent) {
    ui::RectTransform* root = ui::RectTransform::Create("WorkshopVoter", parent);
    root->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
    auto* voter = root->gameObject()->AddComponent<WorkshopVoter>();
    // Only the normal colour of the selected set is changed here.
    voter->selected.normalColor = Color(0.45f, 0.8f, 0.45f, 1.0f);
    ui::Button* upButton = ui::DefaultControls::CreateButton(root, "Up", "Up");
    ui::RectTransform::Of(upButton->gameObject())->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {48.0f, 40.0f});
    upButton->onClick().AddListener([voter] { voter->UpPressed(); }, voter);
    ui::Button* downButton = ui::DefaultControls::CreateButton(root, "Down", "Down");
    ui::RectTransform::Of(downButton->gameObject())->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {48.0f, 40.0f});
    downButton->onClick().AddListener([voter] { voter->DownPressed(); }, voter);
    voter->up = upButton;
    voter->down = downButton;
    return voter;
}

}  // namespace vz::game
