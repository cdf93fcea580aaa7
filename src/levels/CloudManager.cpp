/*
 * Keeps a list of drifting cloud objects and takes them through spawn, fade in, drift, fade out
 * and removal. Update moves the clouds, starts the exit of those past the limit and counts down to
 * the next spawn, while tweens handle the fades and call RemoveCloud at the end. Clouds on their
 * way out stay in activeClouds, so they go on drifting, and are listed in leaving_ as well. Start
 * has to read the layout width before the opening clumps are placed, and the start and stop
 * messages switch movingClouds.
 */
#include "levels/CloudManager.h"

#include <algorithm>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

constexpr const char* kAlpha = "_Alpha";

// The cloud's own material (a copy, so that clouds fade one by one); null without a renderer.
Material* CloudMaterial(GameObject* cloud) {
    auto* renderer = cloud->GetComponentInChildren<Renderer>();
    return renderer ? renderer->material() : nullptr;
}

// Tweens the cloud's "_Alpha" to `end`; an invalid handle for a cloud without a renderer.
Tweener FadeCloud(GameObject* cloud, float end) {
    Material* material = CloudMaterial(cloud);
    if (!material) return Tweener();
    // The cloud is the target: its tween ends quietly with it.
    return Tween::To([material] { return material->GetFloat(kAlpha); },
                     [material](float a) { material->SetFloat(kAlpha, a); }, end, CloudManager::kFadeDuration)
        ->SetTarget(cloud);
}

}  // namespace

void CloudManager::Start() {
    // The upper bound of an integer range is excluded, so this gives 2, 3 or 4.
    clusterCreationCount = Random::Range(2, 5);
    movingClouds = true;
    Messenger::AddListener(StaticStrings::Start, this, &CloudManager::Resume);
    Messenger::AddListener(StaticStrings::Stop, this, &CloudManager::Pause);
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    heightOffset = world->GetLayoutHeightOffset();
    width = world->GetLayoutWidth();
    transform()->SetLocalPosition({0.0f, heightOffset + 8.0f, 0.0f});
    SpawnInitialClumps();
}

void CloudManager::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::Start)) Messenger::RemoveListener(StaticStrings::Start, this, &CloudManager::Resume);
    if (Messenger::HasEvent(StaticStrings::Stop)) Messenger::RemoveListener(StaticStrings::Stop, this, &CloudManager::Pause);
}

void CloudManager::SpawnInitialClumps() {
    const int clumps = Random::Range(1, 3);
    for (int i = 0; i < clumps; ++i) {
        const float clumpX = Random::Range(0.0f, width);
        Log::Info("Width: {}", width);
        const int clouds = Random::Range(2, 4);
        for (int c = 0; c < clouds; ++c) {
            GameObject* cloud = SpawnCloud();
            if (!cloud) continue;
            // SpawnCloud puts the cloud at the entry point; x alone is replaced so that its random
            // height and depth survive.
            Vector3 p = cloud->transform()->position();
            p.x = clumpX + static_cast<float>(Random::Range(-2, 2));
            cloud->transform()->SetPosition(p);
        }
    }
}

GameObject* CloudManager::SpawnCloud() {
    if (cloudPrefabs.empty()) return nullptr;
    const Prefab& prefab = cloudPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(cloudPrefabs.size())))];
    const float y = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-8.0f, 8.0f);
    GameObject* cloud = prefab.Instantiate(transform());
    if (!cloud) return nullptr;
    cloud->transform()->SetLocalPosition({kSpawnX, y, z});
    cloud->transform()->SetLocalRotation(Quaternion::identity());
    // Set before the fade is created, so the cloud starts invisible whatever alpha its template
    // has.
    if (Material* material = CloudMaterial(cloud)) material->SetFloat(kAlpha, 0.0f);
    FadeCloud(cloud, 1.0f);
    activeClouds.emplace_back(cloud);
    // The opening clumps count as well: a cluster size of 2 less 6 opening clouds leaves -4, which
    // is why RandomizeNextSpawnTime tests for 0 or less.
    --clusterCreationCount;
    return cloud;
}

void CloudManager::RemoveCloud(GameObject* cloud) {
    if (!cloud) return;
    // Also drops handles whose cloud has already gone.
    std::erase_if(activeClouds, [cloud](const Handle<GameObject>& h) { return !h || h.get() == cloud; });
    std::erase_if(leaving_, [cloud](const Handle<GameObject>& h) { return !h || h.get() == cloud; });
    Destroy(cloud);
}

void CloudManager::RandomizeNextSpawnTime() {
    if (clusterCreationCount <= 0) {
        nextSpawnDelta = Random::Range(25.0f, 55.0f);
        clusterCreationCount = Random::Range(2, 5);
    } else {
        nextSpawnDelta = Random::Range(5.0f, 15.0f);
    }
}

void CloudManager::SpawnCluster() { clusterCreationCount = Random::Range(2, 5); }

bool CloudManager::IsLeaving(const GameObject* cloud) const {
    return std::any_of(leaving_.begin(), leaving_.end(), [cloud](const Handle<GameObject>& h) { return h.get() == cloud; });
}

void CloudManager::Update() {
    // Stops drift, exit checks and the spawn countdown together.
    if (!movingClouds) return;
    const float dt = Time::deltaTime();
    // A copy: a cloud may be forgotten while we walk them.
    const std::vector<Handle<GameObject>> clouds = activeClouds;
    for (const Handle<GameObject>& h : clouds) {
        GameObject* cloud = h.get();
        if (!cloud) continue;
        cloud->transform()->SetPosition(cloud->transform()->position() + Vector3{windSpeed * dt, 0.0f, 0.0f});
        // With a width of 24 the limit is 36, so a cloud from -12 travels 48 units, 160 s at a
        // speed of 0.3. A fading cloud stays past the limit, and without the IsLeaving test it
        // would start a new fade every moving frame.
        if (cloud->transform()->localPosition().x > width + kLeaveMargin && !IsLeaving(cloud)) StartLeaving(cloud);
    }
    nextSpawnDelta -= dt;
    if (nextSpawnDelta <= 0.0f) {
        // Spawning comes first because it lowers the count that picks the next delay. A failed
        // spawn draws a new delay too, so it is retried later and not on the next frame.
        SpawnCloud();
        RandomizeNextSpawnTime();
    }
}

void CloudManager::StartLeaving(GameObject* cloud) {
    leaving_.emplace_back(cloud);
    Handle<GameObject> h(cloud);
    Handle<CloudManager> self(this);
    // Captures handles, not raw pointers: the cloud or the manager may be gone by the time this
    // runs.
    auto done = [h, self] {
        if (self && h) self->RemoveCloud(h.get());
    };
    Tweener fade = FadeCloud(cloud, 0.0f);
    if (!fade) {
        // Nothing to fade: it goes once the fade would have ended.
        Tween::DelayedCall(kFadeDuration, done)->SetTarget(cloud);
        return;
    }
    Tween::Sequence().Append(fade).AppendCallback(done)->SetTarget(cloud);
}

}  // namespace vz::game
