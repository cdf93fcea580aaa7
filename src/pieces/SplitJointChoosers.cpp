/*
 * Keeps the markers listed in a connecting piece's splitChoosers, matching each to its split
 * anchor through connectedAnchor. Adding one updates the existing marker or instantiates the
 * template, then asks for a placement at the end of the frame. Placement steps out from the anchor
 * along the piece until the physics query finds no other marker there. The list holds handles, and
 * entries whose object is gone are skipped.
 */
#include "pieces/SplitJointChoosers.h"

#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/JointSplitChooser.h"

namespace vz::game {
namespace {

constexpr const char* kRepositionRoutine = "UpdateSplitChooserPositions";

JointSplitChooser* ChooserOf(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    return go ? go->GetComponent<JointSplitChooser>() : nullptr;
}

// Takes a handle rather than a reference because the piece may be destroyed during the wait; it is
// looked up again afterwards.
Routine RepositionAtEndOfFrame(Handle<BaseConnectingPiece> piece) {
    co_await Wait::EndOfFrame();
    if (BaseConnectingPiece* p = piece.get()) SplitJointChoosers::UpdatePositions(*p);
}

}  // namespace

// The visible flag and the road scale apply only to a newly made chooser. It is parented beside
// the piece, not under it, so it does not inherit the piece's own rotation or scale.
void SplitJointChoosers::AddForAnchor(BaseConnectingPiece& piece, GameObject* anchor, int32_t index, bool visible) {
    bool found = false;
    for (const auto& h : piece.splitChoosers)
        if (JointSplitChooser* c = ChooserOf(h); c && c->connectedAnchor.get() == anchor) {
            c->SetIndex(index);
            found = true;
        }
    if (!found) {
        GameObject* go = TemplateRegistry::Instantiate(kTemplateName, piece.transform()->parent());
        JointSplitChooser* c = go ? go->GetComponent<JointSplitChooser>() : nullptr;
        if (!c) {
            Log::Error("The split-joint chooser template makes no chooser");
            if (go) DestroyImmediate(go);
        } else {
            piece.splitChoosers.emplace_back(go);
            c->connectedAnchor = anchor;
            c->connectedPiece = piece.gameObject();
            c->SetIndex(index);
            c->Show(visible);
            if (piece.objectType == BaseGamePiece::ObjectType::Road)
                go->transform()->SetLocalScale(Vector3{kRoadMarkerScale, kRoadMarkerScale, 1.0f});
        }
    }
    UpdatePositionsAtEndOfFrame(piece);
}

void SplitJointChoosers::RemoveForAnchor(BaseConnectingPiece& piece, GameObject* anchor) {
    for (auto it = piece.splitChoosers.rbegin(); it != piece.splitChoosers.rend(); ++it)
        if (JointSplitChooser* c = ChooserOf(*it); c && c->connectedAnchor.get() == anchor) {
            Destroy(c->gameObject());
            // A reverse iterator's base() lies one element further on, so std::next gives the
            // forward iterator of this very entry. The erase invalidates the loop's iterator,
            // hence the return right after.
            piece.splitChoosers.erase(std::next(it).base());
            return;
        }
}

int32_t SplitJointChoosers::GetIndexForAnchor(const BaseConnectingPiece& piece, const GameObject* anchor) {
    for (const auto& h : piece.splitChoosers)
        if (JointSplitChooser* c = ChooserOf(h); c && c->connectedAnchor.get() == anchor) return c->index;
    return 0;
}

void SplitJointChoosers::SetIndexForAnchor(BaseConnectingPiece& piece, const GameObject* anchor, int32_t index) {
    for (const auto& h : piece.splitChoosers)
        if (JointSplitChooser* c = ChooserOf(h); c && c->connectedAnchor.get() == anchor) c->SetIndex(index);
}

void SplitJointChoosers::SetVisibility(BaseConnectingPiece& piece, bool value) {
    for (const auto& h : piece.splitChoosers)
        if (JointSplitChooser* c = ChooserOf(h)) c->Show(value);
}

void SplitJointChoosers::UpdatePositions(BaseConnectingPiece& piece) {
    for (const auto& h : piece.splitChoosers)
        if (JointSplitChooser* c = ChooserOf(h)) Place(piece, *c);
}

void SplitJointChoosers::UpdatePositionsAtEndOfFrame(BaseConnectingPiece& piece) {
    if (piece.splitChoosers.empty()) return;
    // An inactive piece runs no routines.
    if (!piece.gameObject()->activeInHierarchy()) {
        UpdatePositions(piece);
        return;
    }
    // Stopping the pending routine first leaves one placement however often this is called within
    // a frame.
    piece.StopCoroutine(kRepositionRoutine);
    piece.StartCoroutine(kRepositionRoutine, RepositionAtEndOfFrame(Handle<BaseConnectingPiece>(&piece)));
}

// With d = 1 and the spots at 0.5 and 0.6 taken, the result is 0.7, inside the bounds 0.28 to
// 1.72. With d = 0.4 the midpoint 0.2 is raised to 0.28. If all 60 tests find a marker, the search
// ends at about 6.5, which is itself not tested, and the clamp pulls it back.
float SplitJointChoosers::ChooserOffset(float d, const std::function<bool(float s)>& occupied) {
    float s;
    if (d < kShortPieceHalfLength) {
        s = d * 0.5f;
    } else {
        s = kSearchStart;
        for (int test = 0; test < kSearchTests && occupied(s); ++test) s += kSearchStep;
    }
    return Mathf::Clamp(s, kEndMargin, 2.0f * d - kEndMargin);
}

void SplitJointChoosers::Place(BaseConnectingPiece& piece, JointSplitChooser& chooser) {
    GameObject* anchor = chooser.connectedAnchor.get();
    if (!anchor) return;
    const Vector2 a = BaseGamePiece::PlanePosition(anchor);
    const Vector2 toPiece = BaseGamePiece::PlanePosition(piece.gameObject()) - a;
    // The piece's position is its middle, so this distance is the half length ChooserOffset
    // expects.
    const float d = toPiece.magnitude();
    const Vector2 u = toPiece.normalized();
    const uint32_t mask = LayerMask::GetMask({kLayerName});
    GameObject* self = chooser.gameObject();
    const float s = ChooserOffset(d, [&](float at) {
        for (Collider2D* other : Physics2D::OverlapCircleAll(a + u * at, kSearchRadius, mask))
            if (other->gameObject() != self) return true;
        return false;
    });
    const Vector2 p = a + u * s;
    chooser.transform()->SetPosition(Vector3{p.x, p.y, kMarkerZ});
}

}  // namespace vz::game
