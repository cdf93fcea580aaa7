#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {
namespace {

void CalculateInputs(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CalculateInputs(t->GetChild(i)->gameObject(), axis);
    if (!go->GetComponent<RectTransform>()) return;
    for (const auto& c : go->components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
            if (axis == 0) e->CalculateLayoutInputHorizontal();
            else e->CalculateLayoutInputVertical();
        }
    }
}

void SetLayout(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    if (go->GetComponent<RectTransform>()) {
        for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
            if (f->isActiveAndEnabled()) axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
        for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
            if (g->isActiveAndEnabled()) axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayout(t->GetChild(i)->gameObject(), axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    GameObject* go = root->gameObject();
    // Objects moved to another parent, or moved by code, get their anchored places back first.
    root->Apply();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(go, axis);
        SetLayout(go, axis);
    }
}

}  // namespace vz::ui
