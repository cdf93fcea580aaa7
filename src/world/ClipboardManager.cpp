/*
 * Builds the paste ghost as children of one lazily made container and keeps a handle to each child
 * in a list per kind. The Add methods make the object, list it and pass it to AddItem, which
 * parents it and attaches its record. Turning, mirroring and shifting touch only the container's
 * transform, so item offsets stay as they were added until ClearClipboard empties the lists. Merge
 * results are read back from the items' markers.
 */
#include "world/ClipboardManager.h"

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/ClipboardItem.h"

namespace vz::game {
namespace {

// An empty handle when there is no such child, which the item's state methods accept.
Handle<GameObject> ChildNamed(GameObject* go, std::string_view name) {
    Transform* t = go->transform()->Find(name);
    return t ? Handle<GameObject>(t->gameObject()) : Handle<GameObject>();
}

}  // namespace

void ClipboardManager::Start() { Container(); }

// Makes the container on first need, so the methods that go through here also work ahead of Start.
GameObject* ClipboardManager::Container() {
    if (!_container) {
        GameObject* go = GameObject::Create("ClipboardContainer", transform());
        go->transform()->SetPosition({0.0f, 0.0f, kContainerDepth});
        _container = go;
    }
    return _container.get();
}

void ClipboardManager::ClearClipboard() {
    for (auto* list : {&_struts, &_anchors, &_suspensions}) {
        for (const Handle<GameObject>& h : *list)
            if (GameObject* go = h.get()) {
                // Out of the container at once, so a copy in the same frame starts from an empty ghost.
                go->transform()->SetParent(nullptr);
                Destroy(go);
            }
        list->clear();
    }
    // Mirroring and turning live on the container and not on the ghosts, so without this reset the
    // next copy would come out flipped or turned.
    Transform* t = Container()->transform();
    t->SetLocalScale(Vector3::one());
    t->SetRotation(Quaternion::identity());
}

ClipboardItem* ClipboardManager::AddItem(GameObject* go, Vector2 relativePos, const ObjectSaveParameters& parameters) {
    go->transform()->SetParent(Container()->transform(), false);
    go->transform()->SetLocalPosition({relativePos.x, relativePos.y, kItemDepth});
    // The markers are looked up by child name and may be absent; the Normal state then hides those
    // that exist, so a fresh ghost shows neither.
    auto* item = go->AddComponent<ClipboardItem>();
    item->parameters = parameters;
    item->bad = ChildNamed(go, "bad");
    item->merge = ChildNamed(go, "merge");
    item->SetState(ClipboardItem::State::Normal);
    return item;
}

ClipboardItem* ClipboardManager::AddAnchor(Vector2 relativePos, const ObjectSaveParameters& parameters) {
    GameObject* go = PrefabManager::Instance()->clipboardAnchor.Instantiate();
    // Returns before the list is touched, so a failed instantiation leaves no empty entry behind
    // and DoesClipboardContainStuff stays truthful.
    if (!go) return nullptr;
    _anchors.emplace_back(go);
    return AddItem(go, relativePos, parameters);
}

ClipboardItem* ClipboardManager::AddStrut(Vector2 relativePos, float angle, float length,
                                          const ObjectSaveParameters& parameters) {
    GameObject* go = PrefabManager::Instance()->clipboardStrut.Instantiate();
    if (!go) return nullptr;
    _struts.emplace_back(go);
    ClipboardItem* item = AddItem(go, relativePos, parameters);
    // Angle and length are local values under the container, so a later turn or flip of the group
    // adds to them. Only x is stretched; y and z keep the prefab's scale.
    go->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    Vector3 scale = go->transform()->localScale();
    scale.x = length;
    go->transform()->SetLocalScale(scale);
    return item;
}

ClipboardItem* ClipboardManager::AddSuspension(Vector2 relativePos, const ObjectSaveParameters& parameters) {
    // The bare object has no marker children, so its state changes show nothing and WillMerge
    // stays false for it.
    GameObject* go = GameObject::Create("ClipboardSuspension");
    _suspensions.emplace_back(go);
    return AddItem(go, relativePos, parameters);
}

float ClipboardManager::Rotate(float value) {
    Transform* t = Container()->transform();
    // Only the starting angle is wrapped, not the sum: from 350 a turn by 20 returns 370.
    float angle = Mathf::Repeat(t->eulerAngles().z, 360.0f) + value;
    t->SetEulerAngles({0.0f, 0.0f, angle});
    return angle;
}

void ClipboardManager::FlipHorizontal() {
    Transform* t = Container()->transform();
    Vector3 s = t->localScale();
    // Negating the current sign makes a second flip undo the first; y is kept, so both flips can
    // be combined.
    t->SetLocalScale({-s.x, s.y, 1.0f});
}

void ClipboardManager::FlipVertical() {
    Transform* t = Container()->transform();
    Vector3 s = t->localScale();
    t->SetLocalScale({s.x, -s.y, 1.0f});
}

bool ClipboardManager::IsFlipped() const {
    const GameObject* go = _container.get();
    return go && go->transform()->localScale().x < 0.0f;
}

Vector2 ClipboardManager::GetContainerPosition() const {
    const GameObject* go = _container.get();
    return go ? go->transform()->position().xy() : Vector2{};
}

bool ClipboardManager::SetContainerPosition(Vector2 pos) {
    // Without a container the position reads as the origin, which is also where Container() would
    // place a new one, so the comparison holds in that case too.
    if (Utilities::ApproximatelyEquals(GetContainerPosition(), pos, 100)) return false;
    Container()->transform()->SetPosition({pos.x, pos.y, kContainerDepth});
    return true;
}

void ClipboardManager::ShiftContainerPosition(Vector2 delta) {
    const Vector2 p = GetContainerPosition() + delta;
    Container()->transform()->SetPosition({p.x, p.y, kContainerDepth});
}

int ClipboardManager::WillMergeCount() const {
    int count = 0;
    // Only anchors are counted; entries whose object is gone or has no item are skipped.
    for (const Handle<GameObject>& h : _anchors)
        if (const GameObject* go = h.get())
            if (const auto* item = go->GetComponent<ClipboardItem>(); item && item->WillMerge()) ++count;
    return count;
}

Vector2 ClipboardManager::WorldPosition(const GameObject* item) { return item ? item->transform()->position().xy() : Vector2{}; }

}  // namespace vz::game
