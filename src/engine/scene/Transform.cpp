/*
 * Keeps each object's local pose and works out its world pose through the chain of parents when
 * asked. Pose setters end in MarkDirty, which stamps the node and flags the kept world values
 * below it; the const getters refill those values on demand, parents first. Because they write
 * mutable fields without a lock, two threads must not read the same transform at once. Changes of
 * parent go through SetParentPreservingLocal, which hands the owning pointer from one list to
 * another.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/OwnedList.h"

namespace vz {
namespace {

float WrapDegrees(float a) {
    // fmod keeps the sign of its input: -450 gives -90 here, and the next line makes it 270.
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added; this brings it back
    // to 0 and keeps the range half open.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vector3 WrapEuler(Vector3 e) { return {WrapDegrees(e.x), WrapDegrees(e.y), WrapDegrees(e.z)}; }

}  // namespace

void Transform::MarkDirty() {
    // One counter serves all transforms, so a later change has a larger stamp than any earlier
    // one, whichever node it was made on.
    stamp_ = ++changes_;
    MarkKeptValuesStale();
}

void Transform::MarkKeptValuesStale() {
    // A value is only worked out once those of every parent are: below a node whose kept values
    // are all stale, every node's are stale already.
    if (worldDirty_ && inverseDirty_ && rotationDirty_) return;
    worldDirty_ = inverseDirty_ = rotationDirty_ = true;
    for (auto& c : children_) c->transform_.MarkKeptValuesStale();
}

// With a stamp of 4 here and 9 on the parent the version is 9; setting this node next stamps it 10
// and the version becomes 10. Re-parenting stamps the node too, so moving under a parent with
// older stamps never lowers the version.
uint64_t Transform::version() const {
    uint64_t v = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->stamp_);
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
    // The local position lives in the parent's space, so it is the parent's inverse that applies,
    // not this node's own.
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    eulerStale_ = true;
    MarkDirty();
}

Vector3 Transform::localEulerAngles() const {
    if (eulerStale_) {
        localEuler_ = localRotation_.eulerAngles();
        eulerStale_ = false;
    }
    return localEuler_;
}

Quaternion Transform::rotation() const {
    if (!parent_) {
        // Nothing is kept for a root, yet the flag must drop: a child is about to keep a rotation
        // built on this one. Were the root still wholly stale, MarkKeptValuesStale would return
        // early on the next change and leave that child with an old rotation.
        rotationDirty_ = false;
        return localRotation_;
    }
    if (rotationDirty_) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so local is inverse(parent) * world: 90 degrees about z
    // under a parent turned by 30 leaves 60.
    SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // The angles are kept as given, only wrapped, so a caller who sets -90 reads back 270 and not
    // another triple for the same turn.
    localEuler_ = WrapEuler(degrees);
    eulerStale_ = false;
    localRotation_ = Quaternion::Euler(degrees);
    MarkDirty();
}

Vector3 Transform::eulerAngles() const {
    if (!parent_) return localEulerAngles();
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    if (!parent_) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetRotation(q);
    SetPosition(p);
}

void Transform::SetLocalPositionAndZRotation(Vector3 p, float zDegrees) {
    localPosition_ = p;
    // A quaternion holds the sine and cosine of half the angle. Their squares add up to 1, so no
    // normalizing is needed.
    float half = zDegrees * (Mathf::Deg2Rad * 0.5f);
    localRotation_ = {0.0f, 0.0f, std::sin(half), std::cos(half)};
    // Simulated angles stay within a turn or so of zero; the general wrap is rarely needed.
    float z = zDegrees < 0.0f ? zDegrees + 360.0f : zDegrees;
    // -90 becomes 270 without a wrap. -400 gives -40 and 725 stays 725, both out of range, so
    // WrapDegrees works from the original angle and returns 320 and 5.
    localEuler_ = {0.0f, 0.0f, (z >= 0.0f && z < 360.0f) ? z : WrapDegrees(zDegrees)};
    eulerStale_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

// Multiplies scales axis by axis up to the root and takes no account of rotation, so under a
// turned parent with uneven scale it is only an approximation.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

// The reference points at the kept matrix, whose contents are replaced when it is next refilled
// after a change; copy it to hold on to an old pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseDirty_) {
        inverseWorld_ = world.inverse();
        inverseDirty_ = false;
    }
    return inverseWorld_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)]->transform();
}

// For "a/b" the first round steps to child a and the second looks for b among its children. The
// first match wins among equal names. A trailing slash is harmless, while a leading one asks for a
// child with an empty name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : node->children_)
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        node = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this node and counts as not found.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // Roots have no parent to list them, so their order is that of the scene's list; a parentless
    // transform needs a scene here.
    const auto& list = parent_ ? parent_->children_ : gameObject_->scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject_->scene()->roots_;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == index) return;
    auto moving = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then B C A D.
    list.insert(list.begin() + index, std::move(moving));
}

void Transform::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : gameObject_->scene()->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

std::unique_ptr<GameObject> Transform::TakeChild(GameObject* child) { return detail::TakeOwned(children_, child); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '{}' a child of its own descendant", gameObject_->name());
        return;
    }
    // The world pose must be read before the move, while the old parents are still in the chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    SetParentPreservingLocal(gameObject_, newParent);

    if (worldPositionStays) {
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
            // scale is 0 no local value could restore it, so the world value is taken as it is.
            auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
        // Also marks the directly written localScale_ as changed, since SetRotation ends in
        // MarkDirty.
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
}

void Transform::SetParentPreservingLocal(GameObject* child, Transform* newParent) {
    Transform& t = child->transform_;
    std::unique_ptr<GameObject> owned;
    if (t.parent_) {
        owned = t.parent_->TakeChild(child);
    } else if (child->scene_) {
        owned = child->scene_->TakeRoot(child);
    }
    // Without an owning pointer there is nothing to hand over, so parent, lists and stamps stay
    // untouched.
    if (!owned) return;
    t.parent_ = newParent;
    ++hierarchyChanges_;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        child->SetScene(newParent->gameObject_->scene_);
    } else {
        Scene* scene = child->scene_;
        scene->AddRoot(std::move(owned));
    }
    t.MarkDirty();
    child->RecomputeActiveInHierarchy();
}

// Each SetParent call takes the child out of children_, which is what ends the loop. Working from
// the back avoids iterating over a list that shrinks underneath. The children keep their world
// pose.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->transform_.SetParent(nullptr, true);
}

}  // namespace vz
