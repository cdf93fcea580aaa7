/*
 * Raises and lowers the cube's moving part through one helper, which ends earlier tweens on the
 * group before it sets a new height.
 */
#include "ui/menus/LevelSelectCubeItem.h"

#include "engine/time/Tween.h"
#include "ui/menus/LevelSelectManager.h"

namespace vz::game {

void LevelSelectCubeItem::SetLevelSelectManager(LevelSelectManager* manager) { levelSelectManager = manager; }

namespace {

void MoveTo(const Handle<GameObject>& group, float height, float duration) {
    GameObject* go = group.get();
    if (!go) return;
    Tween::Kill(go);
    // Starts from the present position, so x and z are kept and a half-finished move continues
    // from where it is.
    Vector3 p = go->transform()->localPosition();
    p.y = height;
    if (duration <= 0.0f) {
        go->transform()->SetLocalPosition(p);
        return;
    }
    Tween::LocalMove(go->transform(), p, duration)->SetUpdate(true);
}

}  // namespace

void LevelSelectCubeItem::AnimateUp(float duration) { MoveTo(moveGroup, kRaisedHeight, duration); }

void LevelSelectCubeItem::AnimateDown(float /*duration*/) { MoveTo(moveGroup, 0.0f, kLowerSeconds); }

}  // namespace vz::game
