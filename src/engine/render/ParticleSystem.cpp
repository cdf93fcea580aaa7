/*
 * Simulates particles on the CPU and writes each one as a camera-facing quad. Update feeds frame
 * time to Step, and Simulate feeds it in small slices; Step moves and retires live particles
 * before it emits new ones through Spawn. Spawn draws its random numbers from one seeded sequence,
 * so the number and order of draws decide what a seed reproduces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz {
namespace {
constexpr float kMaxStep = 0.02f;
constexpr float kGravity = -9.81f;
}  // namespace

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    rng_ = seed;
}

float ParticleSystem::Random01() {
    // SplitMix64: the same numbers on every platform and library.
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but never reaching 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Resuming from a pause keeps the clock and the partial particle; only a start from stopped
    // resets them.
    if (!playing_) {
        time_ = 0.0f;
        emitCarry_ = 0.0f;
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Emit(int count) { Emit(count, startColor); }

void ParticleSystem::Emit(int count, Color color) {
    for (int i = 0; i < count; ++i) Spawn(color);
}

void ParticleSystem::Spawn(Color color) {
    // At the cap the request is dropped before a random number is drawn.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform* t = gameObject() ? transform() : nullptr;
    Vector3 origin = t ? t->position() : Vector3{};
    Quaternion rot = t ? t->rotation() : Quaternion::identity();
    Vector3 offset, dir{0, 1, 0};
    // Drawn for each shape, even Point, which does not use it; moving it would change the sequence
    // for a given seed.
    float a = Random01() * 2.0f * Mathf::PI;
    switch (shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Sphere: {
            // A uniform height with a uniform angle spreads directions evenly over the sphere. The
            // max keeps rounding from passing a negative number to sqrt.
            float z = Random01() * 2.0f - 1.0f, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the volume evenly: a draw of 0.5 lands at about 0.79 of the
            // radius, inside which lies half the volume.
            offset = dir * (shapeRadius * std::cbrt(Random01()));
            break;
        }
        case ParticleShape::Circle:
            dir = {std::cos(a), std::sin(a), 0};
            // The square root does the same for area: a draw of 0.25 gives half the radius, which
            // encloses a quarter of the disc.
            offset = dir * (shapeRadius * std::sqrt(Random01()));
            break;
        case ParticleShape::Cone: {
            float spread = coneAngle * Mathf::Deg2Rad * Random01();
            dir = {std::sin(spread) * std::cos(a), std::cos(spread), std::sin(spread) * std::sin(a)};
            float r = shapeRadius * std::sqrt(Random01());
            // Reusing the angle of the direction makes particles lean away from the axis on the
            // side where they start.
            offset = {r * std::cos(a), 0, r * std::sin(a)};
            break;
        }
    }
    Particle p;
    p.position = origin + rot * offset;
    p.velocity = (rot * dir) * startSpeed;
    p.color = Texture2D::ToColor32(color);
    p.size = startSize;
    // The floor keeps the division by lifetime in CollectDraws away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.age = 0.0f;
    particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    const float gy = kGravity * gravityModifier * dt;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gy;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Returning only after the movement above lets live particles finish once emission has
    // stopped.
    if (!playing_ || paused_) return;
    float active = dt;
    // The last step emits just for the time left: at 4.99 of 5 seconds, a 0.02 step counts as
    // 0.01.
    if (!loop && time_ + dt > duration) active = std::max(0.0f, duration - time_);
    time_ += dt;
    // Fractions carry over between steps: at 10 a second, a 0.02 step adds 0.2, so one particle
    // appears every fifth step.
    emitCarry_ += emissionRate * active;
    // The tolerance keeps 50 steps of 0.2 from adding up to 9.9999 particles.
    while (emitCarry_ >= 1.0f - 1e-4f) {
        emitCarry_ -= 1.0f;
        Spawn(startColor);
    }
    if (!loop && time_ >= duration) playing_ = false;
    // fmod keeps the overshoot, so 5.01 of 5 goes on from 0.01. A zero duration is excluded
    // because fmod would return NaN.
    if (loop && duration > 0.0f && time_ >= duration) time_ = std::fmod(time_, duration);
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        particles_.clear();
        time_ = 0.0f;
        emitCarry_ = 0.0f;
        rng_ = seed_;
    }
    bool wasPaused = paused_;
    // Step would not emit while paused, so the flag is lifted for the run and restored after it.
    // Emission still needs a playing system.
    paused_ = false;
    // The threshold ignores the rounding residue of the subtractions; 0.05 runs as 0.02, 0.02 and
    // 0.01.
    while (t > 1e-6f) {
        float dt = std::min(t, kMaxStep);
        Step(dt);
        t -= dt;
    }
    paused_ = wasPaused;
}

void ParticleSystem::Update() {
    if (!paused_) Step(Time::deltaTime());
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Renderer::bounds();
    Bounds b(particles_[0].position, {});
    for (const auto& p : particles_) b.Encapsulate(p.position);
    return b;
}

void ParticleSystem::CollectDraws(detail::DrawCollector& out) {
    if (particles_.empty()) return;
    const auto& view = out.view();
    const int n = static_cast<int>(particles_.size());
    Vector3 centre;
    for (const auto& p : particles_) centre += p.position;
    centre = centre / static_cast<float>(n);
    // The whole system gets one depth, taken at the mean particle position.
    auto w = out.AddGeometry(*this, drawMaterial(), drawBlock(), n * 4, n * 6, view.DepthOf(centre), false);
    const Vector3 normal = -view.forward;
    for (int i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        float life = Mathf::Clamp01(p.age / p.lifetime);
        float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, endSizeMultiplier, life);
        Color32 c = p.color;
        // An alpha of 200 at a quarter of the life becomes 150.
        if (fadeOut) c.a = static_cast<uint8_t>(std::lround(c.a * (1.0f - life)));
        Vector3 r = view.right * half, u = view.up * half;
        detail::GeoVertex* v = w.vertices + i * 4;
        v[0] = {p.position - r - u, c, {0, 0}, {}, normal};
        v[1] = {p.position + r - u, c, {1, 0}, {}, normal};
        v[2] = {p.position + r + u, c, {1, 1}, {}, normal};
        v[3] = {p.position - r + u, c, {0, 1}, {}, normal};
        uint32_t* idx = w.indices + i * 6;
        // Four vertices per particle: particle 2 starts at 8 and uses 8,9,10 and 8,10,11.
        const uint32_t b = static_cast<uint32_t>(i * 4);
        idx[0] = b, idx[1] = b + 1, idx[2] = b + 2, idx[3] = b, idx[4] = b + 2, idx[5] = b + 3;
    }
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const { return detail::DefaultMaterial("Particles/Alpha"); }

}  // namespace vz
