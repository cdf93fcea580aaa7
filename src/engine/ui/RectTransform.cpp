/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and converts
 * points between the screen and the rectangle. Sizes are not stored: rect works them out by going
 * up through the parents, while Apply pushes positions down the tree. Setters that keep part of
 * the old placement first take over any move made directly on the transform, then change their
 * fields, then apply. The last position written is remembered in written_, which is how an outside
 * move is told from the class's own writes.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    int uiLayer = LayerMask::NameToLayer("UI");
    // Without a layer of that name the object keeps the layer it was created with.
    if (uiLayer >= 0) go->SetLayer(uiLayer);
    return Of(go);
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// Raising the shared counter makes the next ApplyReparented walk its tree again, even if no object
// changed parent.
void RectTransform::Awake() {
    ++rectsComing_;
    Apply();
}

void RectTransform::OnEnable() {
    ++rectsComing_;
    UiRegistry::Add(gameObject(), this);
    // The parent may have changed size while this branch was switched off.
    Apply();
}

void RectTransform::OnDisable() { UiRegistry::Remove(gameObject(), this); }

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

// The sync has to come before the change. It measures an outside move against the old anchors;
// with the new ones in place the same local position would give a different anchored position.
void RectTransform::SetAnchorMin(Vector2 v) {
    SyncFromTransform();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    SyncFromTransform();
    pivot_ = v;
    Apply();
}

// Needs no sync, since the new value replaces whatever an outside move would have given.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    // Only this object moves; the children keep their local positions.
    ApplySelf();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Apply();
}

// With an anchored x of 10, a size delta of 100 and a pivot of 0.5, offsetMin is -40 and offsetMax
// is 60.
Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves one corner and leaves the opposite one in place. Taking offsetMin from -40 to -20 in the
// case above gives d = 20, so the size delta becomes 80 and the anchored x 20, and offsetMax is
// still 60. Reading offsetMin also does the sync.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1.0f - pivot_.x), d.y * (1.0f - pivot_.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    Apply();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    // A parent without a rectangle is asked again on each call, because it may be given one later
    // without any change of parent.
    if (!parentCached_ || p != cachedParent_ || (p && !cachedParentRect_)) {
        cachedParent_ = p;
        cachedParentRect_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
        parentCached_ = true;
    }
    return cachedParentRect_.get();
}

// The size is the parent's size times the anchor span, plus the size delta. For a parent 800 wide,
// anchors at 0.25 and 0.75 and a delta of -20, the width is 380, and a pivot of 0.5 puts the left
// edge at -190. With no parent rectangle the size delta alone is the size.
Rect RectTransform::rect() const {
    Vector2 parentSize = Vector2::zero();
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, from which anchoredPosition_ is measured: the pivot's
// fraction of the way between the two anchors. In a centred parent 800 wide, anchors at 0.25 and
// 0.75 lie at -200 and 200, so a pivot of 0 gives -200 and a pivot of 0.5 gives 0.
Vector2 RectTransform::ReferencePoint() const {
    Rect p;
    if (RectTransform* parent = parentRect()) p = parent->rect();
    Vector2 amin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    Vector2 amax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

// Compares with the position last written, not with the one the anchors would give now. A parent
// that changed size is therefore not mistaken for an outside move, and the anchored position
// survives until Apply uses it.
void RectTransform::SyncFromTransform() const {
    if (!hasWritten_) return;
    Vector2 local = transform()->localPosition().xy();
    if (local == written_) return;
    anchoredPosition_ = local - ReferencePoint();
    written_ = local;
}

void RectTransform::ApplySelf() {
    Vector2 p = ReferencePoint() + anchoredPosition_;
    Vector3 local = transform()->localPosition();
    if (!hasWritten_ || local.x != p.x || local.y != p.y) transform()->SetLocalPosition({p.x, p.y, local.z});
    written_ = p;
    hasWritten_ = true;
    appliedParent_ = transform()->parent();
}

// Children are found through the registry, which they leave in OnDisable, so switched-off branches
// are passed over and catch up in OnEnable. A child without a rectangle also ends the descent
// there.
void RectTransform::ApplyChildren() {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (const UiNodeInfo* n = UiRegistry::Find(t->GetChild(i)->gameObject()); n && n->rect) n->rect->Apply();
}

// Syncing must come first, as ApplySelf would otherwise overwrite a move made on the transform.
void RectTransform::Apply() {
    SyncFromTransform();
    ApplySelf();
    ApplyChildren();
}

// Both counters are shared by all trees, so a change elsewhere costs a walk here too. They are
// stored before the walk, so that a change made during it leads to another walk next time.
void RectTransform::ApplyReparented() {
    const Looked now{Transform::hierarchyChanges(), rectsComing_};
    if (lookedAt_ == now) return;
    lookedAt_ = now;
    ApplyReparentedBranches();
}

void RectTransform::ApplyReparentedBranches() {
    // Apply already covers everything below, so the search stops at the first moved object on each
    // path.
    if (!hasWritten_ || transform()->parent() != appliedParent_) {
        Apply();
        return;
    }
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (const UiNodeInfo* n = UiRegistry::Find(t->GetChild(i)->gameObject()); n && n->rect)
            n->rect->ApplyReparentedBranches();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    int a = static_cast<int>(axis);
    Vector2 parentSize = Vector2::zero();
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Solves the formula in rect for the size delta: a size of 300 with anchors spanning half of
    // an 800 wide parent needs 300 - 400 = -100.
    AxisOf(sizeDelta_, a) = size - AxisOf(parentSize, a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a));
    Apply();
}

// The other axis keeps its anchors and size. For the right edge with inset 10, size 100 and pivot
// 0.5, the anchored x is -10 - 50 = -60, which leaves the rectangle's right side 10 inside the
// parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncFromTransform();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = (edge == Edge::Top || edge == Edge::Right);
    float anchor = end ? 1.0f : 0.0f;
    AxisOf(anchorMin_, axis) = anchor;
    AxisOf(anchorMax_, axis) = anchor;
    AxisOf(sizeDelta_, axis) = size;
    float pv = AxisOf(pivot_, axis);
    AxisOf(anchoredPosition_, axis) = end ? -inset - size * (1.0f - pv) : inset + size * pv;
    Apply();
}

// Margins of 10 left and 30 right give a size delta of -40 and, with a pivot of 0.5, an anchored x
// of -10. The offsets are then 10 and -30.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SyncFromTransform();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y};
    Apply();
}

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 anchoredPosition, Vector2 size) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    anchoredPosition_ = anchoredPosition;
    Apply();
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

Canvas* RectTransform::rootCanvas() const {
    // The cached canvas is dropped once it has a parent itself or is no longer above this object.
    if (Canvas* cached = cachedRootCanvas_.get())
        if (!cached->transform()->parent() && transform()->IsChildOf(cached->transform())) return cached;
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    cachedRootCanvas_ = root;
    return root;
}

namespace {

// The ray of a screen point in the world of the given root canvas.
void ScreenRay(const Canvas* root, Vector2 screen, Vector3& origin, Vector3& dir) {
    if (root && root->renderMode() == Canvas::RenderMode::WorldSpace && root->worldCamera()) {
        root->worldCamera()->ScreenPointToRay(screen, origin, dir);
        return;
    }
    // Here world x and y already are screen pixels, so the ray runs straight along z.
    origin = {screen.x, screen.y, -100000.0f};
    dir = {0.0f, 0.0f, 1.0f};
}

Vector2 WorldToScreen(const Canvas* root, Vector3 world) {
    if (root && root->renderMode() == Canvas::RenderMode::WorldSpace && root->worldCamera())
        return root->worldCamera()->WorldToScreenPoint(world);
    return world.xy();
}

}  // namespace

// Intersects the pointer's ray with the plane through the pivot, then takes the hit into local
// space. local is written only on success.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Vector3 origin, dir;
    ScreenRay(rootCanvas(), screen, origin, dir);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 planePoint = m.MultiplyPoint3x4(Vector3::zero());
    Vector3 normal = Vector3::Cross(m.MultiplyVector(Vector3::right()), m.MultiplyVector(Vector3::up()));
    float denom = Vector3::Dot(dir, normal);
    // A denominator near zero means the ray runs along the plane, or that a zero scale has
    // collapsed the normal; dividing by it would give a meaningless hit.
    if (std::fabs(denom) < 1e-12f) return false;
    float t = Vector3::Dot(planePoint - origin, normal) / denom;
    Vector3 hit = origin + dir * t;
    Vector3 l = transform()->InverseTransformPoint(hit);
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    local = l.xy();
    return true;
}

Vector2 RectTransform::LocalPointToScreen(Vector2 local) const {
    return WorldToScreen(rootCanvas(), transform()->TransformPoint(Vector3(local)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    Rect r = rect();
    // Inclusive edges, so that a point on the shared border of two neighbours hits one of them.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) out[i] = transform()->TransformPoint(Vector3(c[i]));
}

// Each of the four corners has to be tested, because under rotation or perspective any of them may
// be the outermost. For a rotated rectangle the result is larger than the rectangle itself.
Rect RectTransform::ScreenRect() const {
    Vector3 w[4];
    GetWorldCorners(w);
    const Canvas* root = rootCanvas();
    Vector2 s0 = WorldToScreen(root, w[0]);
    float x0 = s0.x, y0 = s0.y, x1 = s0.x, y1 = s0.y;
    for (int i = 1; i < 4; ++i) {
        Vector2 s = WorldToScreen(root, w[i]);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace vz::ui
