#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace vz {

enum class ParticleShape { Point, Sphere, Circle, Cone };

// Camera-facing particles simulated in world space on the game clock (they stand still while the
// time scale is 0). A playing system emits `emissionRate` particles a second for `duration`
// seconds (again and again when looping); Emit adds particles at once whether playing or not.
// Random values come from the system's own seed, so a run repeats exactly.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color32 color;
        float size;
        float lifetime;
        float age;
    };

    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 3.0f;
    float startSize = 0.25f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times (0, -9.81)
    int maxParticles = 1000;
    // Emission and shape.
    float emissionRate = 10.0f;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.5f;
    float coneAngle = 25.0f;  // degrees around the transform's up axis
    // Over a particle's life.
    bool fadeOut = true;           // alpha falls to zero at the end
    float endSizeMultiplier = 1.0f;

    void Play();
    // Stops emitting; live particles finish their lives (or vanish at once with clear).
    void Stop(bool clear = false);
    void Pause();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Emit(int count, Color color);
    // Advances the system by t seconds at once (in steps of at most 1/50 s), as if that time passed.
    void Simulate(float t, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }

    uint32_t randomSeed() const { return seed_; }
    // Restarts the random sequence.
    void SetRandomSeed(uint32_t seed);

    void Awake() override;
    void Update() override;
    Bounds bounds() const override;
    void CollectDraws(detail::DrawCollector& out) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    void Step(float dt);
    void Spawn(Color color);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t seed_ = 12345;
    uint64_t rng_ = 12345;
};

}  // namespace vz
