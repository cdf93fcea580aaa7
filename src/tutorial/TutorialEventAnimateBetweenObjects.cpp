/*
 * Loops an object between two positions while the step shows; tw carries the move from show to
 * hide, which must kill it because it repeats without end.
 */
#include "tutorial/TutorialEventAnimateBetweenObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

namespace vz::game {

void TutorialEventAnimateBetweenObjects::ShowEvent() {
    GameObject* anim = NamedObject(animObjectPrefab, "animObjectPrefab");
    GameObject* from = NamedObject(fromObject, "fromObject");
    GameObject* to = NamedObject(toObject, "toObject");
    if (!anim || !from || !to) return;
    anim->SetActive(true);
    anim->transform()->SetPosition(from->transform()->position());
    // A second show without a hide between would otherwise leave the earlier endless move running.
    tw.Kill();
    tw = Tween::Move(anim->transform(), to->transform()->position(), kMoveDuration)->SetLoops(-1, LoopType::Restart);
}

void TutorialEventAnimateBetweenObjects::HideEvent() {
    if (GameObject* anim = NamedObject(animObjectPrefab, "animObjectPrefab")) anim->SetActive(false);
    tw.Kill();
}

}  // namespace vz::game
