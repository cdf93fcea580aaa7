#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vz {

class GameObject;

// Position, rotation and scale of a game object, and its place in the hierarchy.
// A transform owns its children; the scene owns the roots.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);

    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    // Local position and a turn about z alone, as one change: the 2D physics writes every moving
    // body back this way each step, without recovering Euler angles from a quaternion.
    void SetLocalPositionAndZRotation(Vector3 p, float zDegrees);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    Transform* parent() const { return parent_; }
    Transform* root();
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path "a/b" of names below this node (inactive ones too).
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Changes every time the pose of this transform or of a parent is set by code.
    uint64_t version() const;
    // Changes every time any object gets another parent or is made under one: a walk of a tree that
    // looks for moved objects finds nothing new while this stands.
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectRuntime;
    void MarkDirty();
    void MarkKeptValuesStale();
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    static void SetParentPreservingLocal(GameObject* child, Transform* newParent);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    // Set from a quaternion, the angles are worked out only when someone asks for them.
    mutable Vector3 localEuler_;
    mutable bool eulerStale_ = false;
    Vector3 localScale_ = Vector3::one();
    // The world pose is kept until this transform or a parent changes: a moving piece under a
    // resting parent asks for the parent's inverse and rotation every frame.
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    mutable Matrix4x4 inverseWorld_;
    mutable bool inverseDirty_ = true;
    mutable Quaternion worldRotation_;
    mutable bool rotationDirty_ = true;
    // The count of pose changes anywhere when this one last changed: the newest stamp on the way
    // to the root is the version, so a change need not visit every transform below it.
    uint64_t stamp_ = 0;
    static inline uint64_t changes_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace vz
