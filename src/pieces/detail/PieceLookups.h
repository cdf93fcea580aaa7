#pragma once

// Small lookups the piece scripts share; private to src/pieces.

#include <string>
#include <string_view>

#include "core/PrefabAssets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"

namespace vz::game::detail {

inline AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }
inline AnchorBehaviourScript* AnchorOf(const Handle<GameObject>& go) { return AnchorOf(go.get()); }

inline Rigidbody2D* BodyOf(GameObject* go) { return go ? go->GetComponent<Rigidbody2D>() : nullptr; }

inline void SetShown(const Handle<GameObject>& go, bool value) {
    if (GameObject* g = go.get()) g->SetActive(value);
}

// Quiet when no level is loaded (the editor and tests), unlike the catalogue's own name lookup.
inline std::string CurrentLevelName() {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->levelName : std::string();
}

template <typename T>
void DestroyNow(Handle<T>& h) {
    // At once: a joint or body left to the end of the frame could still act in a physics step.
    if (T* obj = h.get()) DestroyImmediate(obj);
    h.reset();
}

// The dashed line that marks what the hydraulics controller drives; the caller draws and hides it.
inline GameObject* CreateDashedFilterLine(std::string_view name, Transform* parent, float width, float textureScale) {
    GameObject* go = GameObject::Create(std::string(name), parent);
    auto* line = go->AddComponent<LineRenderer>();
    line->SetLineType(LineType::Discrete);
    line->SetWidth(width);
    line->SetTexture(PrefabAssets::Shared().lineTextureDashed);
    line->SetTextureScale(textureScale);
    if (int layer = LayerMask::NameToLayer("Default"); layer >= 0) go->SetLayer(layer);
    return go;
}

}  // namespace vz::game::detail
