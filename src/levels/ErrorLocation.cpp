/*
 * Shows an error marker as three rings that grow and fade in turn on one shared sequence. Every
 * new error drops the running sequence and calls the hide methods before it builds the next one,
 * so the marker starts over at the new place instead of mixing two runs.
 */
#include "levels/ErrorLocation.h"

#include "core/SFXManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vz::game {

// Size zero makes the ring invisible. Alpha goes back to 1 because the fade ends at 0 and the next
// run would otherwise grow an invisible ring.
void ErrorLocation::HideRing(GameObject* ring) {
    if (!ring) return;
    if (auto* rect = ui::RectTransform::Of(ring)) rect->SetSizeDelta({0.0f, 0.0f});
    if (auto* image = ring->GetComponent<ui::Image>()) {
        Color c = image->color();
        c.a = 1.0f;
        image->SetColor(c);
    }
}

void ErrorLocation::AddRing(GameObject* ring, float start, void (ErrorLocation::*hide)()) {
    if (!ring) return;
    const float d = duration;
    if (auto* rect = ui::RectTransform::Of(ring)) {
        seq.Insert(start, Tween::To([rect] { return rect->sizeDelta(); }, [rect](Vector2 v) { rect->SetSizeDelta(v); },
                                    Vector2{kRingSize, kRingSize}, d)
                              ->SetTarget(ring));
    }
    if (auto* image = ring->GetComponent<ui::Image>()) {
        // The fade fills the second half of the growth: with start 0.2 and duration 1, the ring
        // grows from 0.2 to 1.2 and fades from 0.7 to 1.2.
        seq.Insert(start + d * 0.5f, Tween::To([image] { return image->color().a; },
                                               [image](float a) {
                                                   Color c = image->color();
                                                   c.a = a;
                                                   image->SetColor(c);
                                               },
                                               0.0f, d * 0.5f)
                                         ->SetTarget(ring));
    }
    // Placed where growth and fade both end, so the ring is reset only once it has faded out.
    seq.InsertCallback(start + d, [this, hide] { (this->*hide)(); });
}

void ErrorLocation::ShowErrorAtWorldPosition(Vector2 position, bool playSound) {
    // Must come first, or the old tweens and hide callbacks would go on changing the rings of the
    // new run.
    seq.Kill(false);
    Hide1();
    Hide2();
    Hide3();
    transform()->SetPosition({position.x, position.y, -20.0f});
    seq = Tween::Sequence();
    AddRing(node1.get(), 0.0f, &ErrorLocation::Hide1);
    AddRing(node2.get(), kRingDelay, &ErrorLocation::Hide2);
    AddRing(node3.get(), 2.0f * kRingDelay, &ErrorLocation::Hide3);
    seq.SetUpdate(true)->SetTarget(this);
    if (playSound) SFXManager::Instance()->PlayErrorSound();
}

}  // namespace vz::game
