#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"

namespace vz::game {

class LevelSelectManager;

// One level's cube on the world map: the part that takes the completion material, the part that
// rises under the marker, and the catalogue level it stands for. Taps are read by the manager.
class LevelSelectCubeItem : public Component {
public:
    static constexpr const char* kObjectName = "LevelSelectCubePrefab";
    static constexpr float kRaisedHeight = 0.2f;
    static constexpr float kLowerSeconds = 0.1f;

    Handle<GameObject> cube;       // the object whose renderer takes the material
    Handle<GameObject> moveGroup;  // rises and falls
    LevelManager::Level level;
    Handle<LevelSelectManager> levelSelectManager;
    bool selectable = true;  // always true

    void SetLevel(const LevelManager::Level& value) { level = value; }
    const LevelManager::Level& LevelGetLevel() const { return level; }
    void SetLevelSelectManager(LevelSelectManager* manager);

    // Raises moveGroup to kRaisedHeight over `duration` seconds.
    void AnimateUp(float duration);
    // Lowers moveGroup back to 0 over kLowerSeconds, whatever `duration` says.
    void AnimateDown(float duration);
};

}  // namespace vz::game
