/*
 * Divides an anchor into two halves for hydraulic phases and joins halves again afterwards. While
 * editing, the split flag gives attached pieces a chooser for half 0 or 1. At the run start
 * CreateTwin makes half 1 as an anchor with its own body, hinged to the original, and piece ends
 * then ask for their half by index, so the twin must exist before they do. A phase removes the
 * hinge; armed halves later search in the physics step until they snap or are stopped. The halves
 * are linked through splitAnchorForDrawBridge on the original.
 */
#include "pieces/DrawBridgeSplit.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/PrefabAssets.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/Tween.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PieceTemplates.h"
#include "pieces/SplitJointChoosers.h"
#include "pieces/detail/PieceLookups.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

using detail::AnchorOf;
using detail::DestroyNow;
using detail::SetShown;

namespace {

AnchorBehaviourScript* TwinOf(const AnchorBehaviourScript& anchor) { return AnchorOf(anchor.splitAnchorForDrawBridge.get()); }

// The half-choosing stages shared by the pieces' default and the legacy spring piece: m is the x
// that tells which side of the anchor the piece lies on.
int32_t DefaultHalf(AnchorBehaviourScript& anchor, float m) {
    if (!anchor.shouldSplitForDrawBridge) return 0;
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    const float x = anchor.transform()->position().x;
    const float c = world->FindApproximateCenterOfBridge();
    // An exact comparison: only a piece whose x equals the anchor's counts as vertical, and the
    // slightest lean is judged by side.
    if (m != x) {
        // A movable anchor gives the twin to the piece on its right: with the anchor at x 5, a
        // piece at 7 gets 1 and a piece at 3 gets 0.
        if (!anchor.isKinematic) return m > x ? 1 : 0;
        // A fixed anchor away from the edges does the reverse: at x 5 a piece at 3 gets 1 and a
        // piece at 7 gets 0. With rightMargin 20 this holds for x strictly between 1 and 19.
        if (1.0f < x && x < anchor.rightMargin - 1.0f) return m < x ? 1 : 0;
        // Near either edge of the level the side facing its middle takes the twin.
        if (x < c) return m > x ? 1 : 0;
        return m < x ? 1 : 0;
    }
    // A vertical piece: the side of the nearest hydraulic piece decides.
    GameObject* piston = world->FindClosestPistonToPoint(anchor.origin);
    // With no hydraulic piece to judge by, the piece stays on the anchor itself.
    if (!piston) return 0;
    const float px = piston->transform()->position().x;
    if (px < anchor.origin.x) return 0;
    if (px > anchor.origin.x) return 1;
    // The hydraulic piece is level with the anchor in x: a movable anchor left of the bridge's
    // centre gives 0, any other gives 1.
    return !anchor.isKinematic && x < c ? 0 : 1;
}

void AddChooserFor(AnchorBehaviourScript& anchor, GameObject* pieceObject, bool visible) {
    auto* piece = pieceObject ? pieceObject->GetComponent<BaseConnectingPiece>() : nullptr;
    if (!piece) return;
    SplitJointChoosers::AddForAnchor(*piece, anchor.gameObject(),
                                     DrawBridgeSplit::GetSplitJointChooserIndexForConnectingPiece(anchor, *piece), visible);
}

// A half that is split, or a twin, takes part in the snap chain.
bool InChain(const AnchorBehaviourScript& half) { return half.shouldSplitForDrawBridge || half.isSplitJoint; }

// Visits the anchor and then its twin by following the link. CreateTwin sets that link on the
// original only, so a walk begun at a twin covers just the twin, and an anchor that is neither
// split nor a twin gets no visit at all.
template <typename Fn>
void ForEachHalf(AnchorBehaviourScript& anchor, Fn&& fn) {
    for (AnchorBehaviourScript* half = &anchor; half && InChain(*half); half = TwinOf(*half)) {
        fn(*half);
        if (!half->splitAnchorForDrawBridge) break;
    }
}

}  // namespace

bool DrawBridgeSplit::SetShouldSplitForDrawBridge(AnchorBehaviourScript& anchor) {
    // Flipped before the choosers are made, because DefaultHalf answers 0 for every piece while
    // the flag is off.
    anchor.shouldSplitForDrawBridge = !anchor.shouldSplitForDrawBridge;
    const bool split = anchor.shouldSplitForDrawBridge;
    if (split) {
        Messenger::Broadcast(StaticStrings::AnchorSplit, anchor.gameObject());
        CreateFilterLine(anchor);
    } else if (GameObject* line = anchor.filterLine.get()) {
        Destroy(line);
        anchor.filterLine.reset();
    }
    anchor.UpdateColor();
    const bool visible = WorldBehaviourScript::Instance()->ShouldShowSplijtJoinChoosers();
    const std::vector<Handle<GameObject>> attached = anchor.GetAttachedObjects();
    for (const auto& h : attached) {
        GameObject* go = h.get();
        auto* piece = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
        if (!piece) continue;
        if (split) AddChooserFor(anchor, go, visible);
        else SplitJointChoosers::RemoveForAnchor(*piece, anchor.gameObject());
    }
    SetSplitNumbersVisible(anchor, split && visible);
    return split;
}

int32_t DrawBridgeSplit::GetSplitJointChooserIndexForConnectingPiece(AnchorBehaviourScript& anchor,
                                                                    const BaseConnectingPiece& piece) {
    return DefaultHalf(anchor, piece.GetMidPoint().x);
}

void DrawBridgeSplit::SetSplitNumbersVisible(AnchorBehaviourScript& anchor, bool value) {
    SetShown(anchor.numLeft, value);
    SetShown(anchor.numRight, value);
}

void DrawBridgeSplit::TutorialForceSplitJointIndex(AnchorBehaviourScript& anchor) {
    const bool visible = WorldBehaviourScript::Instance()->ShouldShowSplijtJoinChoosers();
    const std::vector<Handle<GameObject>> attached = anchor.GetAttachedObjects();
    for (const auto& h : attached)
        if (GameObject* go = h.get())
            if (auto* piece = go->GetComponent<BaseConnectingPiece>())
                SplitJointChoosers::AddForAnchor(*piece, anchor.gameObject(), 0, visible);
}

void DrawBridgeSplit::OnPieceAttached(AnchorBehaviourScript& anchor, GameObject* piece) {
    if (anchor.shouldSplitForDrawBridge) AddChooserFor(anchor, piece, WorldBehaviourScript::Instance()->ShouldShowSplijtJoinChoosers());
}

void DrawBridgeSplit::CreateTwin(AnchorBehaviourScript& anchor) {
    if (!anchor.shouldSplitForDrawBridge) return;
    GameObject* go = anchor.gameObject();
    GameObject* twinGo =
        TemplateRegistry::Instantiate(PieceTemplates::kAnchor, go->transform()->position(), Quaternion::identity());
    AnchorBehaviourScript* twin = AnchorOf(twinGo);
    // Nothing has been linked yet at this point, so after a failure both half lookups fall back to
    // the anchor itself and the run goes on with it whole.
    if (!twin) {
        Log::Error("The anchor template makes no anchor; {} stays whole in this run", go->name());
        if (twinGo) DestroyImmediate(twinGo);
        return;
    }
    twinGo->SetName("Split(" + go->name() + ")");
    anchor.splitAnchorForDrawBridge = twinGo;
    // This mark puts the twin in the snap chain; the split flag is not set on it here.
    twin->isSplitJoint = true;
    // The twin starts without visible markers; GetSimlationAnchorForIndex shows its hinge once a
    // piece end joins it, unless only roads are attached.
    SetShown(twin->editorObject, false);
    SetShown(twin->hingeObject, false);
    auto* body = twinGo->AddComponent<Rigidbody2D>();
    body->SetMass(anchor.massMultiplier);
    body->SetAngularDrag(kTwinAngularDrag);
    twinGo->transform()->SetParent(go->transform()->parent(), true);

    // Until a phase removes this hinge, the two bodies turn about one shared point, so the split
    // anchor still holds the bridge together. The joint sits on the original, and its field is
    // what ActivateDrawBridgePhase and RemoveTwin use to find it.
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(body);
    anchor.drawBridgeRevoluteJoint = hinge;
}

void DrawBridgeSplit::RemoveTwin(AnchorBehaviourScript& anchor) {
    // Joints go before the bodies they connect. This one is removed even when there is no twin,
    // since a snap may have left a hinge to another anchor in the same field.
    DestroyNow(anchor.drawBridgeRevoluteJoint);
    GameObject* twinGo = anchor.splitAnchorForDrawBridge.get();
    anchor.splitAnchorForDrawBridge.reset();
    if (!twinGo) return;
    // The same order on the twin: its distance joints, collider and snap hinge are gone before its
    // body, and the object goes last.
    for (DistanceJoint2D* joint : twinGo->GetComponents<DistanceJoint2D>()) DestroyImmediate(joint);
    if (auto* circle = twinGo->GetComponent<CircleCollider2D>()) DestroyImmediate(circle);
    if (AnchorBehaviourScript* twin = AnchorOf(twinGo)) DestroyNow(twin->drawBridgeRevoluteJoint);
    if (auto* body = twinGo->GetComponent<Rigidbody2D>()) DestroyImmediate(body);
    DestroyImmediate(twinGo);
}

GameObject* DrawBridgeSplit::GetSimlationAnchorForIndex(AnchorBehaviourScript& anchor, int32_t index) {
    const bool showHinge = !anchor.OnlyRoadsAttached();
    // Index 1 on an unsplit anchor, or on one whose twin could not be made, falls through to the
    // anchor, so a stale chooser index still yields a usable end.
    if (index == 1 && anchor.shouldSplitForDrawBridge)
        if (AnchorBehaviourScript* twin = TwinOf(anchor)) {
            SetShown(twin->hingeObject, showHinge);
            return twin->gameObject();
        }
    SetShown(anchor.hingeObject, showHinge);
    return anchor.gameObject();
}

GameObject* DrawBridgeSplit::GetSimulationAnchor(AnchorBehaviourScript& anchor, const GameObject* fromObject) {
    if (!fromObject) return anchor.gameObject();
    // Uses the object's own x where the chooser uses a piece's midpoint, and leaves the hinge
    // markers as they are.
    if (DefaultHalf(anchor, fromObject->transform()->position().x) == 1)
        if (GameObject* twin = anchor.splitAnchorForDrawBridge.get()) return twin;
    return anchor.gameObject();
}

bool DrawBridgeSplit::ActivateDrawBridgePhase(AnchorBehaviourScript& anchor) {
    auto release = [](AnchorBehaviourScript& half) {
        half.attemptSnapOn = false;
        half.alreadySnapped = false;
        // Back to the widest distance that can count, so the first partner found in a new search
        // always registers as closing in.
        half.smallestDistanceBetweenSplitAnchors = half.minDistanceForMerging;
        DestroyNow(half.drawBridgeRevoluteJoint);
    };
    release(anchor);
    if (AnchorBehaviourScript* twin = TwinOf(anchor)) release(*twin);
    return anchor.shouldSplitForDrawBridge;
}

void DrawBridgeSplit::AttemptSnapBackFromDrawBridge(AnchorBehaviourScript& anchor) {
    ForEachHalf(anchor, [](AnchorBehaviourScript& half) { half.attemptSnapOn = true; });
}

void DrawBridgeSplit::StopAttemptSnapBackFromDrawBridge(AnchorBehaviourScript& anchor) {
    ForEachHalf(anchor, [](AnchorBehaviourScript& half) {
        // The forced search takes the nearest partner in range without waiting for the closest
        // approach. With none in range the half stays apart, and it is disarmed either way.
        if (!half.alreadySnapped) LookForClosestAnchorToSnap(half, true);
        half.attemptSnapOn = false;
    });
}

void DrawBridgeSplit::FixedStep(AnchorBehaviourScript& half) {
    if (InChain(half) && half.attemptSnapOn && !half.alreadySnapped) LookForClosestAnchorToSnap(half, false);
}

void DrawBridgeSplit::LookForClosestAnchorToSnap(AnchorBehaviourScript& half, bool force) {
    GameObject* self = half.gameObject();
    const Vector3 here = self->transform()->position();
    AnchorBehaviourScript* partner = nullptr;
    // Serves as both limit and running minimum: a candidate at exactly minDistanceForMerging is
    // refused, and of several the nearest wins.
    float nearest = half.minDistanceForMerging;
    for (Collider2D* collider : Physics2D::OverlapPointAll(here.xy(), LayerMask::GetMask({kSnapLayer}))) {
        GameObject* other = collider->gameObject();
        if (other == self) continue;
        AnchorBehaviourScript* candidate = AnchorOf(other);
        // Only the split flag qualifies a candidate; being marked as a twin is not enough.
        if (!candidate || !candidate->shouldSplitForDrawBridge) continue;
        // Measured in three dimensions although the overlap test is flat, so a difference in z
        // counts against the merging distance.
        const float d = Vector3::Distance(here, other->transform()->position());
        if (d < nearest) {
            nearest = d;
            partner = candidate;
        }
    }
    // The half stays armed and keeps its smallest distance, so the search resumes in a later step.
    if (!partner) return;
    // With a merging distance of 0.5 and steps at 0.4, 0.2 and 0.25, the first two are only
    // recorded and the third snaps. An unchanged distance snaps as well, so halves at rest do not
    // wait forever.
    if (nearest < half.smallestDistanceBetweenSplitAnchors && !force) {
        // Still closing in: wait for the distance to stop shrinking.
        half.smallestDistanceBetweenSplitAnchors = nearest;
        return;
    }
    // Set before the body check, so the search ends even when no hinge can be made. Only this half
    // is marked; the partner keeps its own flags.
    half.attemptSnapOn = false;
    half.alreadySnapped = true;
    auto* partnerBody = partner->GetComponent<Rigidbody2D>();
    if (!partnerBody) {
        Log::Warning("{} snapped to {}, which has no body; no hinge is made", self->name(), partner->gameObject()->name());
    } else {
        auto* hinge = self->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(partnerBody);
        // Kept in the same field as the hinge to the twin, so the next phase or the run stop
        // removes it.
        half.drawBridgeRevoluteJoint = hinge;
    }
    FlashHinge(half);
    if (auto* partnerAnchor = partner->gameObject()->GetComponentInChildren<AnchorBehaviourScript>(true))
        FlashHinge(*partnerAnchor);
}

void DrawBridgeSplit::FlashHinge(AnchorBehaviourScript& half) {
    GameObject* marker = half.hingeObject.get();
    if (!marker || !marker->activeInHierarchy()) return;
    static const int flashId = Shader::PropertyToID("_Flash");
    for (Renderer* r : marker->GetComponentsInChildren<Renderer>(false)) {
        // Jumps to full at once, and the tween then fades it to 0 over kFlashSeconds.
        r->material()->SetFloat(flashId, 1.0f);
        // The tween may outlast the renderer, for instance when the run stops during the fade, so
        // both callbacks go through a handle instead of the raw pointer.
        Handle<Renderer> h(r);
        Tween::To([h] { return h ? h->material()->GetFloat(flashId) : 0.0f; },
                  [h](float v) {
                      if (Renderer* live = h.get()) live->material()->SetFloat(flashId, v);
                  },
                  0.0f, kFlashSeconds)
            ->SetTarget(r);
    }
}

void DrawBridgeSplit::CreateFilterLine(AnchorBehaviourScript& anchor) {
    if (GameObject* old = anchor.filterLine.get()) Destroy(old);
    GameObject* go = detail::CreateDashedFilterLine(kFilterLineName, anchor.transform(), kFilterLineWidth, kFilterLineTextureScale);
    anchor.filterLine = go;
    DrawFilterLine(anchor);
    // Starts hidden; SetFilterLineVisible redraws the circle before showing it.
    go->SetActive(false);
}

void DrawBridgeSplit::DrawFilterLine(AnchorBehaviourScript& anchor) {
    GameObject* go = anchor.filterLine.get();
    auto* line = go ? go->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;
    // A circle in the highlight's frame, kept in the anchor's frame, which the line lives in.
    GameObject* frame = anchor.highlightObject ? anchor.highlightObject.get() : anchor.gameObject();
    // Read from right to left: from the highlight's frame to the world, then into the anchor's
    // frame. Without a highlight both frames are the anchor's and the circle is unchanged.
    const Matrix4x4 toAnchor = anchor.transform()->worldToLocalMatrix() * frame->transform()->localToWorldMatrix();
    std::vector<Vector3> points;
    points.reserve(kFilterLinePoints);
    for (int i = 0; i < kFilterLinePoints; ++i) {
        // 24 points lie 15 degrees apart: i = 6 gives 90 degrees, about (0, 0.7, -11). The last is
        // at 345 degrees, so the first point is not repeated.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kFilterLinePoints);
        const Vector3 p{kFilterLineRadius * std::cos(a), kFilterLineRadius * std::sin(a), kFilterLineZ};
        points.push_back(toAnchor.MultiplyPoint3x4(p));
    }
    line->SetPoints(std::move(points));
}

void DrawBridgeSplit::SetFilterLineVisible(AnchorBehaviourScript& anchor, bool value) {
    GameObject* go = anchor.filterLine.get();
    if (!go) return;
    // Points are stored in the anchor's frame, so they are worked out afresh in case the highlight
    // has moved or been scaled since.
    if (value) DrawFilterLine(anchor);
    go->SetActive(value);
}

void DrawBridgeSplit::SetFilterLineSelected(AnchorBehaviourScript& anchor, bool value) {
    GameObject* go = anchor.filterLine.get();
    auto* line = go ? go->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;
    // Keeps the circle's width in step with the zoom: size 10 gives 4, size 20 gives 2. It applies
    // on deselection too. Without a camera, or with a size of zero, the earlier width stays and
    // nothing is divided by zero.
    if (Camera* camera = Camera::main(); camera && camera->orthographicSize() > 0.0f)
        line->SetWidth(kSelectedWidthFactor / camera->orthographicSize());
    // A selected circle is solid yellow, as it has no dash texture; otherwise it is dashed and
    // white.
    line->SetTexture(value ? nullptr : PrefabAssets::Shared().lineTextureDashed);
    line->SetColor(value ? Color::yellow() : Color::white());
    DrawFilterLine(anchor);
}

}  // namespace vz::game
