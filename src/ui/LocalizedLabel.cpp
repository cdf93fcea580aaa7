#include "ui/LocalizedLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void LocalizedLabel::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (auto* label = GetComponent<ui::Text>()) label->SetText(ScriptLocalization::Get(term_));
}

void LocalizedLabel::OnEnable() {
    // A language picked while the label was hidden shows when it is shown again.
    Refresh();
    Handle<LocalizedLabel> self(this);
    listener_ = Localization::Shared().AddChangeListener([self](const std::string&) {
        if (LocalizedLabel* label = self.get()) label->Refresh();
    });
}

void LocalizedLabel::OnDisable() {
    if (listener_) Localization::Shared().RemoveChangeListener(listener_);
    listener_ = 0;
}

}  // namespace vz::game
