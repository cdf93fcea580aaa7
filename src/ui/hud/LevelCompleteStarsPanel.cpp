/*
 * Turns a completion state into a star count and a result term, then plays the stars as one tween
 * sequence. ShowStarsCount first cancels a running sequence and empties all three fills, so it can
 * be called again at any moment. The term is written immediately and does not wait for the stars.
 */
#include "ui/hud/LevelCompleteStarsPanel.h"

#include "core/SFXManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/HudFade.h"

namespace vz::game {
namespace {

ui::CanvasGroup* GroupOf(const Handle<GameObject>& star) {
    GameObject* go = star.get();
    return go ? go->GetComponent<ui::CanvasGroup>() : nullptr;
}

}  // namespace

int LevelCompleteStarsPanel::StarsFor(CompletionState state) {
    switch (state) {
        case CompletionState::UnderBudgetNoBreak: return 3;
        case CompletionState::UnderBudget: return 2;
        // Any other state still earns one star.
        default: return 1;
    }
}

const char* LevelCompleteStarsPanel::TermFor(CompletionState state) {
    switch (state) {
        case CompletionState::UnderBudgetNoBreak: return "UnderBudgetNoBreak";
        // These strings are lookup keys for ScriptLocalization, so their exact spelling and
        // spacing matter.
        case CompletionState::UnderBudget: return "Under Budget";
        default: return "Overbudget";
    }
}

void LevelCompleteStarsPanel::PlaySound() { SFXManager::Instance()->PlayWinSound(); }

void LevelCompleteStarsPanel::ShowStarsCount(CompletionState completionState) {
    sequence_.Kill();
    const Handle<GameObject>* stars[] = {&star_fill_1, &star_fill_2, &star_fill_3};
    for (const Handle<GameObject>* star : stars)
        if (ui::CanvasGroup* g = GroupOf(*star)) g->SetAlpha(0.0f);

    const int count = StarsFor(completionState);
    Handle<LevelCompleteStarsPanel> self = this;
    sequence_ = Tween::Sequence();
    sequence_.AppendInterval(1.0f);
    for (int i = 0; i < count; ++i) {
        // A star without a canvas group still takes its 0.1 s, which keeps the sounds and later
        // stars on time.
        if (ui::CanvasGroup* g = GroupOf(*stars[i])) sequence_.Append(FadeCanvasGroup(g, 1.0f, 0.1f));
        else sequence_.AppendInterval(0.1f);
        // The sound follows the finished fade: two stars sound at 1.0 + 0.1 = 1.1 s and 1.1 + 0.2
        // + 0.1 = 1.4 s.
        sequence_.AppendCallback([self] {
            if (self) self->PlaySound();
        });
        // The last star ends the sequence; the ones before it leave a pause for the next.
        if (i + 1 < 3 && i + 1 < count) sequence_.AppendInterval(0.2f);
    }
    sequence_.SetUpdate(true);
    sequence_.SetTarget(this);
    if (GameObject* go = textObject.get())
        if (auto* text = go->GetComponent<ui::Text>()) text->SetText(ScriptLocalization::Get(TermFor(completionState)));
}

}  // namespace vz::game
