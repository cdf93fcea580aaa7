/*
 * Gives pieces that span two anchors their common length, stress colour, breaking and split
 * handling. Editing works on anchorA and anchorB, while a run measures between simulationAnchorA
 * and simulationAnchorB, which PickSimulationAnchors sets from the half chosen at each end. Stress
 * and contrast share one property block, so clearing it for one drops the other. Start creates
 * that block and looks up the shader ids, and the colour methods do nothing until the block
 * exists. The tables at the top turn brushes and object types into limits and into each other.
 */
#include "pieces/BaseConnectingPiece.h"

#include <array>
#include <string>
#include <utility>

#include "core/SFXManager.h"
#include "core/Utilities.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/SplitJointChoosers.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {
namespace {

// Finite on purpose of arithmetic: IsOverExtended multiplies limits by 100 and rounds to an int,
// and 99900 fits.
constexpr float kUnlimited = 999.0f;

// Indexed by ObjectType 1 to 8.
constexpr std::array<float, 8> kMaxLengthByType{2.0f, 2.03f, 4.06f, 4.06f, kUnlimited, kUnlimited, kUnlimited, kUnlimited};

// Indexed by BrushType 0 to 9.
constexpr std::array<float, 10> kMaxLengthByBrush{2.0f, 2.03f, 4.06f, 1.0f, 4.06f, 1.0f, kUnlimited, kUnlimited, 1.0f, kUnlimited};
// Indexed like the table above but without its small margins, so 2.03 becomes 2.0 and 4.06 becomes
// 4.0; the unlimited brushes are held to 4.0.
constexpr std::array<float, 10> kMaxTracerSpacing{2.0f, 2.0f, 4.0f, 1.0f, 4.0f, 1.0f, 4.0f, 4.0f, 1.0f, 4.0f};
// Differs from the maximum spacing in the last entry alone, 2.0 against 4.0.
constexpr std::array<float, 10> kIdealTracerSpacing{2.0f, 2.0f, 4.0f, 1.0f, 4.0f, 1.0f, 4.0f, 4.0f, 1.0f, 2.0f};

using Type = BaseGamePiece::ObjectType;
using Brush = WorldBehaviourScript::BrushType;

// Indexed by BrushType. Type::Count marks brushes 3, 5 and 8, which have no connecting piece;
// their length entries are all 1.0.
constexpr std::array<Type, 10> kTypeByBrush{Type::Road,  Type::Segment, Type::SegmentStrong, Type::Count,
                                            Type::Piston, Type::Count,  Type::Rope,          Type::Suspension,
                                            Type::Count, Type::CableStrong};
// A suspension segment belongs to the suspension tool.
constexpr std::array<Brush, 8> kBrushByType{Brush::BrushRoad,       Brush::BrushSegment,    Brush::BrushSegmentStrong,
                                            Brush::BrushPiston,     Brush::BrushRope,       Brush::BrushSuspension,
                                            Brush::BrushSuspension, Brush::BrushCableStrong};

// An out-of-range brush gets 1.0. The sign is tested before the cast, since a negative value would
// turn into a huge index.
template <size_t N>
float BrushLookup(const std::array<float, N>& table, Brush brush) {
    auto i = static_cast<int32_t>(brush);
    return i >= 0 && static_cast<size_t>(i) < N ? table[static_cast<size_t>(i)] : 1.0f;
}

// Starting and stopping the routine must use the same name, or a new flash could not cancel the
// earlier one.
constexpr const char* kHideHighlightRoutine = "HideHighlightAfterError";

}  // namespace

BaseConnectingPiece::~BaseConnectingPiece() = default;

void BaseConnectingPiece::Start() {
    materialPropertyBlock = std::make_unique<MaterialPropertyBlock>();
    GameObject* a = anchorA.get();
    GameObject* b = anchorB.get();
    // Keeps anchorA on the left: with A at x 3 and B at x 1 the handles are swapped. Equal x
    // leaves them as they are.
    if (a && b && PlanePosition(a).x > PlanePosition(b).x) std::swap(anchorA, anchorB);
    // These must be set before startingDistance is measured, because SimulationAnchorDistance
    // gives 0 while either one is empty.
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
    origin = PlanePosition(gameObject());
    startingDistance = SimulationAnchorDistance();
    isSimulating = false;
    stressTagId = Shader::PropertyToID("_Stress");
    contrastTagId = Shader::PropertyToID("_Contrast");
}

// Measures the starting length between whichever halves the simulation handles hold now, so a
// split choice counts only if PickSimulationAnchors ran earlier.
void BaseConnectingPiece::StartSimulation() {
    isBroken = false;
    startingDistance = SimulationAnchorDistance();
    maxStressPerceived = 0.0f;
}

void BaseConnectingPiece::SetHighlightVisibility(bool value, float alpha) {
    // The anchors may have moved since the highlight was last shown, so its length is refreshed
    // first.
    ResizeHighlight();
    BaseGamePiece::SetHighlightVisibility(value, alpha);
}

void BaseConnectingPiece::ResetPosition() {
    ShowGeometry(true);
    startingDistance = SimulationAnchorDistance();
    SplitJointChoosers::UpdatePositionsAtEndOfFrame(*this);
}

void BaseConnectingPiece::SetToSandboxMode(bool value) { SetVisibilityForSplitJointChoosers(!value); }

void BaseConnectingPiece::OnDestroy() {
    // The choosers are objects of their own and would outlive the piece; a handle whose object is
    // already gone is skipped.
    for (const auto& chooser : splitChoosers)
        if (GameObject* go = chooser.get()) Destroy(go);
    splitChoosers.clear();
}

// Returns a fraction, not a percentage: a peak of 30 against a breaking point of 120 gives 0.25. A
// breaking point of zero or less gives 0 instead of a division.
float BaseConnectingPiece::GetMaxStressPerceivedPercentage() {
    return breakingPoint > 0.0f ? maxStressPerceived / breakingPoint : 0.0f;
}

void BaseConnectingPiece::SetStressColorsHidden(bool value) {
    if (value) {
        HideStressColor();
        return;
    }
    if (!meshObject || !stressMeshObject || !materialPropertyBlock) return;
    // HideStressColor empties the block but leaves prevStressValue alone, so the tint can be put
    // back from it.
    materialPropertyBlock->SetFloat(stressTagId, prevStressValue);
    ApplyPropertyBlock();
    showStress = true;
}

// Starts the tint at 0.01 whatever prevStressValue holds. The block isn't cleared, so a contrast
// set earlier stays in it.
void BaseConnectingPiece::ShowStressColor() {
    if (!meshObject || !stressMeshObject || !materialPropertyBlock) return;
    materialPropertyBlock->SetFloat(stressTagId, 0.01f);
    ApplyPropertyBlock();
    showStress = true;
}

void BaseConnectingPiece::HideStressColor() {
    if (!meshObject || !stressMeshObject) return;
    if (materialPropertyBlock) materialPropertyBlock->Clear();
    // An empty block removes the overrides from the renderers. The search includes inactive
    // children, which ApplyPropertyBlock passes over, so none keeps an old tint when it is
    // activated again.
    const MaterialPropertyBlock none;
    for (Renderer* r : stressMeshObject->GetComponentsInChildren<Renderer>(true)) r->SetPropertyBlock(none);
    showStress = false;
}

// Clears before setting, so a contrast in the block is lost. Neither showStress nor
// prevStressValue changes here.
void BaseConnectingPiece::UpdateStressColor(float value) {
    if (!meshObject || !stressMeshObject || !materialPropertyBlock) return;
    materialPropertyBlock->Clear();
    materialPropertyBlock->SetFloat(stressTagId, value);
    ApplyPropertyBlock();
}

void BaseConnectingPiece::BreakJoint(float force) {
    SFXManager::Instance()->PlaySound("crack_" + std::to_string(Random::Range(1, 5)));
    SetMeshVisibility(false);
    // The sound and the hiding happen on each call, but the world is told of the break once until
    // StartSimulation clears isBroken.
    if (!isBroken) {
        WorldBehaviourScript::Instance()->JointWasBroken(gameObject(), force);
        isBroken = true;
    }
}

void BaseConnectingPiece::SetMeshVisibility(bool val) {
    GameObject* mesh = meshObject.get();
    if (!mesh) return;
    // Switches renderers rather than objects, so the children stay active and a later call with
    // true still finds them.
    for (MeshRenderer* r : mesh->GetComponentsInChildren<MeshRenderer>(false)) r->SetEnabled(val);
}

Color BaseConnectingPiece::GetBrokenColor() { return Color::white(); }

float BaseConnectingPiece::GetLength() const {
    GameObject* a = anchorA.get();
    GameObject* b = anchorB.get();
    if (!a || !b) return 0.0f;
    return Utilities::ApproximateFloat(Vector2::Distance(PlanePosition(a), PlanePosition(b)), 100);
}

// Follows the simulation anchors, which can include the twin of a split anchor, and falls back to
// the building length when either is missing.
float BaseConnectingPiece::GetCurrentLength() const {
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return GetLength();
    return Utilities::ApproximateFloat(Vector2::Distance(PlanePosition(a), PlanePosition(b)), 100);
}

bool BaseConnectingPiece::IsOverExtended() const {
    // Compares whole hundredths so float noise can't tip the result: 2.03 against a limit of 2.03
    // is 203 on both sides and passes, while 2.04 gives 204 and is over.
    return Mathf::RoundToInt(GetLength() * 100.0f) > Mathf::RoundToInt(MaxObjectLength() * 100.0f);
}

// Returns the overshoot to subtract from newPos, not a corrected position. With the other anchor
// at (0, 0), newPos (5, 0) and a limit of 4.06, the result is (0.94, 0). It is zero within the
// limit, and also when the anchor isn't an end of this piece.
Vector2 BaseConnectingPiece::CorrectPositionForAnchor(GameObject* anchor, Vector2 newPos) const {
    GameObject* other = GetOtherAnchor(anchor);
    Vector2 v = other ? newPos - PlanePosition(other) : Vector2{};
    float excess = v.magnitude() - MaxObjectLength();
    return excess > 0.0f ? v.normalized() * excess : Vector2{};
}

GameObject* BaseConnectingPiece::GetOtherAnchor(GameObject* anchor) const {
    // Without this test a null argument would match an end whose handle is empty, and the opposite
    // anchor would be returned.
    if (!anchor) return nullptr;
    if (anchor == anchorA.get()) return anchorB.get();
    if (anchor == anchorB.get()) return anchorA.get();
    return nullptr;
}

Vector2 BaseConnectingPiece::GetMidPoint() const {
    Vector2 a = PlanePosition(anchorA.get());
    Vector2 b = PlanePosition(anchorB.get());
    return a + (b - a) / 2.0f;
}

// Only the anchors' lists change; the piece keeps its own handles to both ends.
void BaseConnectingPiece::DetachFromAnchors() {
    for (GameObject* end : {anchorA.get(), anchorB.get()})
        if (end)
            if (auto* anchor = end->GetComponent<AnchorBehaviourScript>()) anchor->DetachObject(gameObject());
}

void BaseConnectingPiece::ShowHighlightError() {
    // A timer left from an earlier flash would otherwise hide this one too soon.
    StopCoroutine(kHideHighlightRoutine);
    ResizeHighlight();
    GameObject* highlight = highlightObject.get();
    if (!highlight) return;
    // Must come before the colouring, because the sprite search below covers active children only.
    highlight->SetActive(true);
    for (SpriteRenderer* sprite : highlight->GetComponentsInChildren<SpriteRenderer>(false)) sprite->SetColor(Color::red());
    // Scaled by the speed so the flash lasts the same real time at any non-zero speed.
    StartCoroutine(kHideHighlightRoutine, HideHighlightAfterError(Time::timeScale() * kHighlightErrorSeconds));
}

void BaseConnectingPiece::SetPropertyBlockContrast(float val) {
    if (!meshObject || !stressMeshObject || !materialPropertyBlock) return;
    materialPropertyBlock->SetFloat(contrastTagId, val);
    ApplyPropertyBlock();
}

// Clearing drops the stress value along with the contrast, so a visible tint is set again
// afterwards, at the 0.01 of ShowStressColor rather than its last value.
void BaseConnectingPiece::ClearPropertyBlockContrast() {
    if (!meshObject || !stressMeshObject || !materialPropertyBlock) return;
    materialPropertyBlock->Clear();
    ApplyPropertyBlock();
    if (showStress) ShowStressColor();
}

int32_t BaseConnectingPiece::GetSplitJointIndexForAnchor(GameObject* anchor) const {
    return SplitJointChoosers::GetIndexForAnchor(*this, anchor);
}

// Index 0 picks the anchor itself and 1 its twin. An end without an anchor becomes null, which
// makes SimulationAnchorDistance return 0 and GetCurrentLength use the building length.
void BaseConnectingPiece::PickSimulationAnchors() {
    AnchorBehaviourScript* a = detail::AnchorOf(anchorA);
    AnchorBehaviourScript* b = detail::AnchorOf(anchorB);
    simulationAnchorA = a ? a->GetSimlationAnchorForIndex(GetSplitJointIndexForAnchor(anchorA.get())) : nullptr;
    simulationAnchorB = b ? b->GetSimlationAnchorForIndex(GetSplitJointIndexForAnchor(anchorB.get())) : nullptr;
}

// An end whose anchor isn't split leaves its field as the caller had it.
void BaseConnectingPiece::RecordSplitHalves(ObjectSaveParameters& p) const {
    if (const AnchorBehaviourScript* a = detail::AnchorOf(anchorA); a && a->shouldSplitForDrawBridge)
        p.splitAID = GetSplitJointIndexForAnchor(anchorA.get());
    if (const AnchorBehaviourScript* b = detail::AnchorOf(anchorB); b && b->shouldSplitForDrawBridge)
        p.splitBID = GetSplitJointIndexForAnchor(anchorB.get());
}

// The link is saved by the parent's objectID; without a parent piece, parentID stays untouched.
void BaseConnectingPiece::RecordParent(ObjectSaveParameters& p) const {
    if (GameObject* parent = parentObject.get())
        if (auto* piece = parent->GetComponent<BaseGamePiece>()) p.parentID = piece->objectID;
}

void BaseConnectingPiece::AddSplitJointChooserForAnchor(GameObject* anchor, int32_t index, bool visible) {
    SplitJointChoosers::AddForAnchor(*this, anchor, index, visible);
}

void BaseConnectingPiece::RemoveSplitJointChooserForAnchor(GameObject* anchor) {
    SplitJointChoosers::RemoveForAnchor(*this, anchor);
}

void BaseConnectingPiece::SetSplitJointIndexForAnchor(GameObject* anchor, int32_t index) {
    SplitJointChoosers::SetIndexForAnchor(*this, anchor, index);
}

void BaseConnectingPiece::SetVisibilityForSplitJointChoosers(bool value) { SplitJointChoosers::SetVisibility(*this, value); }

void BaseConnectingPiece::UpdateSplitChooserPositions() { SplitJointChoosers::UpdatePositions(*this); }

// Types count from 1 and the table from 0, so type 3 reads entry 2, 4.06. Values outside 1 to 8
// get 1.0.
float BaseConnectingPiece::MaxObjectLengthForType(ObjectType type) {
    auto i = static_cast<int32_t>(type);
    return i >= 1 && i <= 8 ? kMaxLengthByType[static_cast<size_t>(i - 1)] : 1.0f;
}

float BaseConnectingPiece::MaxObjectLengthForBrushType(BrushType brush) { return BrushLookup(kMaxLengthByBrush, brush); }

float BaseConnectingPiece::MaxLineTracingLengthForBrushType(BrushType brush) {
    return BrushLookup(kMaxTracerSpacing, brush);
}

float BaseConnectingPiece::IdealLineTracingLengthForBrushType(BrushType brush) {
    return BrushLookup(kIdealTracerSpacing, brush);
}

BaseGamePiece::ObjectType BaseConnectingPiece::BrushToObjectType(BrushType brush) {
    auto i = static_cast<int32_t>(brush);
    return i >= 0 && static_cast<size_t>(i) < kTypeByBrush.size() ? kTypeByBrush[static_cast<size_t>(i)] : Type::Count;
}

// Not an exact inverse of BrushToObjectType: two types share the suspension brush, so going to a
// brush and back can give a different type.
WorldBehaviourScript::BrushType BaseConnectingPiece::ObjectTypeToBrush(ObjectType type) {
    auto i = static_cast<int32_t>(type);
    return i >= 1 && i <= 8 ? kBrushByType[static_cast<size_t>(i - 1)] : Brush::BrushCount;
}

// The raw distance, without the ApproximateFloat step of GetLength and GetCurrentLength, and 0
// when either end is missing.
float BaseConnectingPiece::SimulationAnchorDistance() const {
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return 0.0f;
    return Vector2::Distance(PlanePosition(a), PlanePosition(b));
}

void BaseConnectingPiece::ApplyPropertyBlock() {
    GameObject* stressMesh = stressMeshObject.get();
    if (!stressMesh || !materialPropertyBlock) return;
    for (Renderer* r : stressMesh->GetComponentsInChildren<Renderer>(false)) r->SetPropertyBlock(*materialPropertyBlock);
}

void BaseConnectingPiece::ResizeHighlight() {
    if (objectType == ObjectType::Road) return;
    GameObject* highlight = highlightObject.get();
    if (!highlight || !anchorA || !anchorB) return;
    Vector3 s = highlight->transform()->localScale();
    // The scale is the length itself, so a length of 3.5 gives 3.5; this relies on highlight art
    // one unit long.
    s.x = GetLength();
    highlight->transform()->SetLocalScale(s);
}

Routine BaseConnectingPiece::HideHighlightAfterError(float seconds) {
    co_await Wait::Seconds(seconds);
    // The handle is read after the wait, since the highlight may have been destroyed in the
    // meantime.
    if (GameObject* highlight = highlightObject.get()) highlight->SetActive(false);
}

}  // namespace vz::game
