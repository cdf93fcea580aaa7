#pragma once

#include <vector>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// Lets clouds drift across the sky behind the level along +x: a few clumps when the scene starts,
// then clusters of two to four clouds 5 to 15 s apart with 25 to 55 s between clusters. Each cloud
// fades in where it appears (x = -12 of this object) and fades out once it has crossed the layout.
// Drift and spawning follow scaled time and stand still from a simulation stop to the next start.
class CloudManager : public Component {
public:
    // The cloud templates, set by the scene; each cloud's renderer fades through "_Alpha". With
    // none the sky stays empty.
    std::vector<Prefab> cloudPrefabs;
    // The clouds in the sky, in spawn order.
    std::vector<Handle<GameObject>> activeClouds;
    bool movingClouds = false;
    // World units a second along +x.
    float windSpeed = 0.3f;
    // Seconds until the next cloud; the first moving frame spawns one at once.
    float nextSpawnDelta = 0.0f;
    // The layout's height and width, taken when the component starts.
    float heightOffset = 0.0f;
    float width = 24.0f;
    // Clouds still to come in the current cluster; may go below 0.
    int clusterCreationCount = 0;

    // Seconds a cloud takes to fade in, and to fade out when it leaves.
    static constexpr float kFadeDuration = 3.0f;
    // Where clouds appear, and how far past the layout's width they leave, along local x.
    static constexpr float kSpawnX = -12.0f;
    static constexpr float kLeaveMargin = 12.0f;

    // Takes the layout size, places itself above the layout and fills the sky with one or two clumps.
    void Start() override;
    // Drifts the clouds and spawns new ones, only while movingClouds.
    void Update() override;
    void OnDestroy() override;

    // A new cloud of a random template at (-12, -1..1, -8..8) in local space, fading in. Null (and
    // nothing counted) when there is no template or it cannot be made.
    GameObject* SpawnCloud();
    // Destroys the cloud and forgets it.
    void RemoveCloud(GameObject* cloud);
    // 25 to 55 s and a new cluster of 2 to 4 when the current cluster is complete, else 5 to 15 s.
    void RandomizeNextSpawnTime();
    // One or two clumps of two or three clouds each, anywhere across the layout's width.
    void SpawnInitialClumps();
    // A new cluster size of 2 to 4.
    void SpawnCluster();
    // "Stop" pauses the clouds and "Start" resumes them.
    void Pause() { movingClouds = false; }
    void Resume() { movingClouds = true; }

    // Whether the cloud is fading out on its way off the sky.
    bool IsLeaving(const GameObject* cloud) const;

private:
    void StartLeaving(GameObject* cloud);

    std::vector<Handle<GameObject>> leaving_;
};

}  // namespace vz::game
