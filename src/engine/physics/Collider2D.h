#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace vz {

class Rigidbody2D;

namespace detail {
struct Affine2D;
struct ColliderState;
class WorldCore;
class ContactTracker;
}  // namespace detail

// Base of every 2D collider. A collider hangs on the nearest Rigidbody2D on its object or a parent;
// without one it gets a static body of its own that follows its transform. Shapes are rebuilt when
// the object's scale (or, on a child of the body, its offset from the body) changes. As in Box2D,
// two colliders touch (and report) only when at least one of their bodies is dynamic.
class Collider2D : public Component {
public:
    // Shapes in the collider's local space (offset and scale not yet applied by the base).
    struct Geometry {
        struct Circle {
            Vector2 center;
            float radius;
        };
        struct Box {
            Vector2 center;
            Vector2 size;
        };
        std::vector<Circle> circles;
        std::vector<Box> boxes;
        std::vector<std::vector<Vector2>> polygons;  // simple outlines, either winding, maybe concave
        std::vector<std::vector<Vector2>> chains;    // open polylines
    };

    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // A collider that becomes a trigger reports what it overlaps at once, not only after a step.
    void SetIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    // Used for the body's mass only when its useAutoMass is on.
    float density() const { return density_; }
    void SetDensity(float value);
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);
    // The material in effect: own, else the body's, else the default.
    PhysicsMaterial2D effectiveMaterial() const;
    float friction() const { return effectiveMaterial().friction; }
    float bounciness() const { return effectiveMaterial().bounciness; }

    // The Rigidbody2D it hangs on, or null for a collider on its own static body.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the built shapes (empty when there are none).
    Rect bounds() const;
    int shapeCount() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(uint32_t layerMask = LayerMask::Everything) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D();
    virtual void CollectGeometry(Geometry& out) const = 0;
    // Call after a shape property changed: the shapes are rebuilt before they are next needed.
    void ShapeChanged();
    // Builds shapes that are waiting (for reads that need them now).
    void FlushShapes() const;

private:
    friend class Rigidbody2D;
    friend class detail::WorldCore;
    friend class detail::ContactTracker;
    detail::ColliderState& state() const { return *state_; }
    bool attached() const;
    // Hangs the collider on its body (or a new proxy) and builds its shapes.
    void Attach();
    // Removes shapes and proxy; keepPairs holds touching pairs open for a rebuild.
    void Detach();
    // Rebuilds the shapes on the same body; contact pairs survive unless the trigger flag changed.
    void Rebuild(bool keepPairs);
    // The first build after attaching, or a rebuild asked for by a property change.
    void BuildPending();
    void BuildFixtures();
    void DestroyFixtures();
    // Map from local space to the body's frame as things stand now.
    bool CurrentMap(detail::Affine2D& out) const;
    void CheckShapeMap();
    void ApplyMaterial();

    std::unique_ptr<detail::ColliderState> state_;
    bool isTrigger_ = false;
    Vector2 offset_;
    float density_ = 1.0f;
    std::optional<PhysicsMaterial2D> material_;
    bool reportedDegenerate_ = false;
};

}  // namespace vz
