#include "levels/ShipCollider2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseConnectingPiece.h"

namespace vz::game {

void ShipCollider2D::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    BaseConnectingPiece* piece = go->GetComponentInParent<BaseConnectingPiece>();
    if (!piece) piece = go->GetComponentInChildren<BaseConnectingPiece>();
    // Anchors and terrain are no connecting pieces; a broken piece does not tumble twice.
    if (!piece || piece->IsBroken()) return;
    piece->ForceBreak();
    piece->PlayFakeDepthAnimation(kTumbleDepth, kTumbleDuration);
}

}  // namespace vz::game
