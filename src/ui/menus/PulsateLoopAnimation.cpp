/*
 * Runs one looping tween on the object's scale; Yoyo plays every other loop backwards, so the size
 * never jumps back.
 */
#include "ui/menus/PulsateLoopAnimation.h"

#include "engine/time/Tween.h"
#include "levels/LevelManager.h"

namespace vz::game {

void PulsateLoopAnimation::Start() {
    Tween::Scale(transform(), 1.1f, 0.3f)->SetLoops(-1, LoopType::Yoyo);
}

void PulsateLoopAnimation::StartGame() { LevelManager::Instance()->LoadLevelSelectScene(); }

}  // namespace vz::game
