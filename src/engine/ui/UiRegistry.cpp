/*
 * Maps an object's instance id to the interface components that are live on it. Add makes the
 * entry on demand, and Remove drops it with its last component, so Find returns null for objects
 * without interface parts. The pointers are not owned: a component has to leave before it is
 * destroyed, or the entry dangles.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace vz::ui {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::unordered_map<uint64_t, UiNodeInfo>& Nodes() {
    static std::unordered_map<uint64_t, UiNodeInfo> nodes;
    return nodes;
}

template <typename T>
void AddTo(std::vector<T*>& list, T* item) {
    // Joining twice leaves one entry, so one removal is enough.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The member pointer picks the list, so one body serves every list type. It looks the object up
// with find, since indexing would create an entry for an object that never joined.
template <typename T>
void RemoveFrom(const GameObject* go, std::vector<T*> UiNodeInfo::*member, T* item) {
    auto& nodes = Nodes();
    auto it = nodes.find(go->instanceId());
    if (it == nodes.end()) return;
    auto& list = it->second.*member;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    if (it->second.empty()) nodes.erase(it);
}

}  // namespace

// The result stays valid while other objects join, but not after this object's last component
// leaves or after Clear.
const UiNodeInfo* UiRegistry::Find(const GameObject* go) {
    auto& nodes = Nodes();
    if (!go) return nullptr;
    auto it = nodes.find(go->instanceId());
    return it == nodes.end() ? nullptr : &it->second;
}

void UiRegistry::Add(const GameObject* go, RectTransform* r) { Nodes()[go->instanceId()].rect = r; }
void UiRegistry::Remove(const GameObject* go, RectTransform* r) {
    auto& nodes = Nodes();
    auto it = nodes.find(go->instanceId());
    // A rect that has already been replaced by another must not take the newer one out.
    if (it == nodes.end() || it->second.rect != r) return;
    it->second.rect = nullptr;
    if (it->second.empty()) nodes.erase(it);
}
void UiRegistry::Add(const GameObject* go, Graphic* g) { AddTo(Nodes()[go->instanceId()].graphics, g); }
void UiRegistry::Remove(const GameObject* go, Graphic* g) { RemoveFrom(go, &UiNodeInfo::graphics, g); }
void UiRegistry::Add(const GameObject* go, CanvasGroup* g) { AddTo(Nodes()[go->instanceId()].groups, g); }
void UiRegistry::Remove(const GameObject* go, CanvasGroup* g) { RemoveFrom(go, &UiNodeInfo::groups, g); }
void UiRegistry::Add(const GameObject* go, Mask* m) { AddTo(Nodes()[go->instanceId()].masks, m); }
void UiRegistry::Remove(const GameObject* go, Mask* m) { RemoveFrom(go, &UiNodeInfo::masks, m); }
void UiRegistry::Add(const GameObject* go, ILayoutElement* e) { AddTo(Nodes()[go->instanceId()].layoutElements, e); }
void UiRegistry::Remove(const GameObject* go, ILayoutElement* e) { RemoveFrom(go, &UiNodeInfo::layoutElements, e); }
void UiRegistry::Add(const GameObject* go, LayoutElement* e) { AddTo(Nodes()[go->instanceId()].layoutOverrides, e); }
void UiRegistry::Remove(const GameObject* go, LayoutElement* e) { RemoveFrom(go, &UiNodeInfo::layoutOverrides, e); }

void UiRegistry::Clear() { Nodes().clear(); }

}  // namespace vz::ui
