#include "ui/hud/KelvaTwitchUIStreamerPanel.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace vz::game {

namespace {
void DestroyChildren(const Handle<GameObject>& list) {
    GameObject* go = list.get();
    if (!go) return;
    std::vector<GameObject*> items;
    for (int i = 0; i < go->transform()->childCount(); ++i) items.push_back(go->transform()->GetChild(i)->gameObject());
    for (GameObject* item : items) Destroy(item);
}
}  // namespace

void KelvaTwitchUIStreamerPanel::UpdateViewerCountLabel(int count) {
    if (GameObject* go = viewerCountLabel.get())
        if (auto* t = go->GetComponentInChildren<ui::Text>(true)) t->SetText(std::to_string(count));
}

void KelvaTwitchUIStreamerPanel::ClearSuggestions() { DestroyChildren(suggestionList); }
void KelvaTwitchUIStreamerPanel::ClearHistory() { DestroyChildren(historyList); }

}  // namespace vz::game
