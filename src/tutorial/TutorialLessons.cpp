#include "tutorial/TutorialLessons.h"

#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BaseGamePiece.h"
#include "progress/UnlockFeature.h"
#include "progress/UnlockMaterial.h"
#include "progress/UnlockNewVehicle.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "tutorial/TutorialEventForceCreationType.h"
#include "tutorial/TutorialEventPerformUnlock.h"
#include "tutorial/TutorialEventPulsateStart.h"
#include "tutorial/TutorialEventPulsateStop.h"
#include "tutorial/TutorialEventRestrictAnchorPositions.h"
#include "tutorial/TutorialEventTutorialComplete.h"
#include "tutorial/TutorialEventWaitForBrushSelection.h"
#include "tutorial/TutorialEventWaitForAnchorToBeSplit.h"
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchorPoints.h"
#include "tutorial/TutorialEventWaitForMultiRoadConnectionBetweenAnchors.h"
#include "tutorial/TutorialGuideLine.h"
#include "tutorial/TutorialLessonBuilder.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Title = UnlockablesManager::UnlockableTitle;

// The level file's anchor standing at the point; logged and null when there is none.
GameObject* LevelAnchorAt(GameObject& level, Vector2 at) {
    for (GameObject* go : WorldBehaviourScript::FindTagInChildren("Anchor", &level, true))
        if (BaseGamePiece::PlanePosition(go) == at) return go;
    Log::Error("Tutorial level {} has no anchor at {}, {}", level.name(), at.x, at.y);
    return nullptr;
}

// An unlock the level records when it has finished loading.
template <typename T>
void UnlockOnLoad(GameObject& level, Title title) {
    GameObject::Create("Unlock " + std::string(UnlockablesManager::TitleName(title)), level.transform())
        ->AddComponent<T>(title, true);
}

// An unlock recorded when the step shows.
template <typename T>
void UnlockInStep(TutorialLessonBuilder& lesson, GameObject& level, Title title) {
    GameObject* holder = GameObject::Create("Unlock " + std::string(UnlockablesManager::TitleName(title)), level.transform());
    holder->AddComponent<T>(title, false);
    lesson.Add<TutorialEventPerformUnlock>("Unlock")->unlockableGameObject = holder;
}

void WaitForPiece(TutorialLessonBuilder& lesson, Vector2 a, Vector2 b, Brush brush) {
    auto* wait = lesson.Add<TutorialEventWaitForConnectionBetweenAnchorPoints>("Wait for the piece");
    wait->posA = {a.x, a.y, 0.0f};
    wait->posB = {b.x, b.y, 0.0f};
    wait->pieceType = brush;
}

// Roads only, on the line y = `y`, each at least two metres long, until they reach from left to right.
void RoadDeck(TutorialLessonBuilder& lesson, GameObject& level, Vector2 left, Vector2 right) {
    lesson.Guide(left, right);
    auto* force = lesson.Add<TutorialEventForceCreationType>("Roads on the line");
    force->constrainX = false;
    force->constrainPosition = {0.0f, left.y};
    auto* wait = lesson.Add<TutorialEventWaitForMultiRoadConnectionBetweenAnchors>("Wait for the deck");
    wait->anchorLeft = LevelAnchorAt(level, left);
    wait->anchorRight = LevelAnchorAt(level, right);
}

void PickBrush(TutorialLessonBuilder& lesson, Brush brush) {
    lesson.Add<TutorialEventWaitForBrushSelection>("Pick the material")->brushType = brush;
}

// The drawbridge lesson's truss below the deck, and its hydraulic piece from the bank's foot.
const std::vector<Vector4> kLeafTruss{{0, 0, 1, -1},  {1, -1, 2, 0},  {2, 0, 3, -1}, {3, -1, 4, 0},
                                      {4, 0, 5, -1}, {5, -1, 6, 0}, {1, -1, 3, -1}, {3, -1, 5, -1}};
constexpr Vector4 kLifter{0, -3, 3, -1};

// The suspension lesson's ropes: from each pylon to the two deck joints nearest it.
const std::vector<Vector4> kHangers{{-1, 3, 2, 0}, {-1, 3, 4, 0}, {9, 3, 4, 0}, {9, 3, 6, 0}};

// Only these pieces of one material, each between two points, shown in dashes; the step ends once
// they are all built.
void OnlyThese(TutorialLessonBuilder& lesson, std::string_view name, std::vector<Vector4> pieces, Brush brush,
               BaseGamePiece::ObjectType type) {
    auto* only = lesson.Add<TutorialEventRestrictAnchorPositions>(name);
    only->lineTexture = TutorialGuideLine::Dashes();
    only->restrictType = true;
    only->pieceType = type;
    only->brushTypeRestriction = brush;
    only->allowedConnections = std::move(pieces);
}

void OnePiece(TutorialLessonBuilder& lesson, Vector4 piece, Brush brush, BaseGamePiece::ObjectType type) {
    OnlyThese(lesson, "Only this piece", {piece}, brush, type);
}

// The last step lasts until the level is won: the win hides it as the next level comes in.
void RunUntilWon(TutorialLessonBuilder& lesson, const char* term) {
    lesson.States(true);
    lesson.Info(term);
    lesson.Add<TutorialEventPulsateStart>("Start button");
}

}  // namespace

bool TutorialLessons::Has(std::string_view levelName) {
    return levelName == "Tutorial_01" || levelName == "Tutorial_02" || levelName == "Tutorial_03" ||
           levelName == "Tutorial_04" || levelName == "Tutorial_05" || levelName == "Tutorial_07";
}

bool TutorialLessons::Build(std::string_view levelName, GameObject& level, TutorialManager& manager) {
    if (levelName == "Tutorial_01") Basics(level, manager);
    else if (levelName == "Tutorial_02") Wood(level, manager);
    else if (levelName == "Tutorial_03") TrussBridge(level, manager);
    else if (levelName == "Tutorial_04") SuspensionBridge(level, manager);
    else if (levelName == "Tutorial_05") Drawbridge(level, manager);
    else if (levelName == "Tutorial_07") Jump(level, manager);
    else return false;
    return true;
}

// Two short gaps beside a rock: one road over each, drawn where the dashes show.
void TutorialLessons::Basics(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, true);
    UnlockOnLoad<UnlockNewVehicle>(level, Title::Car);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-01", true);
    lesson.Step("First road");
    UnlockInStep<UnlockMaterial>(lesson, level, Title::Road);
    lesson.Info("T-02");
    lesson.Guide({0, 0}, {2, 0});
    WaitForPiece(lesson, {0, 0}, {2, 0}, Brush::BrushRoad);
    lesson.Step("Second road");
    lesson.Info("T-03");
    lesson.Guide({4, 0}, {6, 0});
    WaitForPiece(lesson, {4, 0}, {6, 0}, Brush::BrushRoad);
    lesson.Step("Run");
    RunUntilWon(lesson, "T-05");
}

// A 4 m gap: a road of two pieces, then a wooden triangle truss over it, piece by piece.
void TutorialLessons::Wood(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, false);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-07", true);
    lesson.Step("Road");
    lesson.Info("T-03");
    RoadDeck(lesson, level, {0, 0}, {4, 0});
    lesson.Step("Pick wood");
    UnlockInStep<UnlockMaterial>(lesson, level, Title::Iron);
    lesson.Info("T-08");
    PickBrush(lesson, Brush::BrushSegment);
    lesson.Step("Truss");
    lesson.Info("T-10");
    OnlyThese(lesson, "Triangles", {{0, 0, 1, 1.5f}, {1, 1.5f, 2, 0}, {2, 0, 3, 1.5f}, {3, 1.5f, 4, 0}, {1, 1.5f, 3, 1.5f}},
              Brush::BrushSegment, BaseGamePiece::ObjectType::Segment);
    lesson.Step("Run");
    RunUntilWon(lesson, "T-11");
}

// An 8 m gap: a road deck kept on its line, then a truss of the player's own design; after the start
// the stop button is pointed out when a piece breaks.
void TutorialLessons::TrussBridge(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, false);
    UnlockOnLoad<UnlockFeature>(level, Title::ShowStress);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-12", true);
    lesson.Step("Deck");
    lesson.Info("T-21");
    RoadDeck(lesson, level, {0, 0}, {8, 0});
    lesson.Step("Pick wood");
    lesson.Info("T-13");
    PickBrush(lesson, Brush::BrushSegment);
    lesson.Step("Build and run");
    lesson.States(true);
    lesson.Info("T-14");
    lesson.Add<TutorialEventPulsateStart>("Start button");
    lesson.EndOn(StaticStrings::Start);
    lesson.Step("Watch");
    lesson.Add<TutorialEventPulsateStop>("Stop on a break");
}

// An 8 m gap between two pylons: a road deck on its line, then ropes from the pylons to the deck's
// joints along the dashes; ropes are all that may be drawn then.
void TutorialLessons::SuspensionBridge(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, true);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-17", true);
    // The bridge to come, in dashes, while the box explains ropes.
    lesson.Guide({0, 0}, {8, 0});
    for (const Vector4& rope : kHangers) lesson.Guide({rope.x, rope.y}, {rope.z, rope.w});
    lesson.Step("Deck");
    lesson.Info("T-21");
    RoadDeck(lesson, level, {0, 0}, {8, 0});
    lesson.Step("Pick rope");
    UnlockInStep<UnlockMaterial>(lesson, level, Title::Cable);
    lesson.Info("T-18");
    PickBrush(lesson, Brush::BrushRope);
    lesson.Step("Hangers");
    lesson.Info("T-20");
    OnlyThese(lesson, "Ropes", kHangers, Brush::BrushRope, BaseGamePiece::ObjectType::Rope);
    lesson.Step("Run");
    RunUntilWon(lesson, "T-11");
}

// A 6 m channel: a road deck on a wooden truss below it, lifted by a hydraulic piece from the near
// bank's foot and split from the far bank's anchor; the run opens it for the boat and closes it for
// the car.
void TutorialLessons::Drawbridge(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, true);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-22", true);
    lesson.Step("Deck");
    lesson.Info("T-21");
    RoadDeck(lesson, level, {0, 0}, {6, 0});
    lesson.Step("Pick wood");
    lesson.Info("T-08");
    PickBrush(lesson, Brush::BrushSegment);
    lesson.Step("Truss");
    lesson.Info("T-10");
    OnlyThese(lesson, "Triangles below", kLeafTruss, Brush::BrushSegment, BaseGamePiece::ObjectType::Segment);
    lesson.Step("Pick hydraulic");
    UnlockInStep<UnlockMaterial>(lesson, level, Title::Hydraulic);
    lesson.Info("T-23");
    PickBrush(lesson, Brush::BrushPiston);
    lesson.Step("Hydraulic");
    OnePiece(lesson, kLifter, Brush::BrushPiston, BaseGamePiece::ObjectType::Piston);
    lesson.Step("Extend");
    lesson.Info("T-26");
    lesson.EndOn(WorldBehaviourScript::kPistonExpansionTutorial);
    lesson.Step("Split");
    lesson.Info("T-24");
    auto* split = lesson.Add<TutorialEventWaitForAnchorToBeSplit>("Wait for the split");
    if (GameObject* anchor = LevelAnchorAt(level, {6, 0})) {
        split->anchor = anchor;
        auto* clicks = GameObject::Create("Split lesson", anchor->transform())->AddComponent<TutorialAnchorSplitComponent>();
        clicks->tutorialEvent = split;
        clicks->SetEnabled(false);
    }
    lesson.Step("Run");
    RunUntilWon(lesson, "T-25");
}

// A gap too wide for one piece: a single road up to an anchor above the bank makes a ramp, and the
// run that jumps the gap ends the tutorial.
void TutorialLessons::Jump(GameObject& level, TutorialManager& manager) {
    TutorialLessonBuilder lesson(manager, true);
    UnlockOnLoad<UnlockFeature>(level, Title::Ramp);
    lesson.Step("Welcome");
    lesson.States(false);
    lesson.Info("T-27", true);
    lesson.Step("Ramp");
    lesson.Info("T-28");
    OnePiece(lesson, {0, 0, 1.25f, 0.5f}, Brush::BrushRoad, BaseGamePiece::ObjectType::Road);
    lesson.Step("Run");
    UnlockInStep<UnlockFeature>(lesson, level, Title::TutorialFinished);
    lesson.Add<TutorialEventTutorialComplete>("Tutorial complete");
    RunUntilWon(lesson, "T-31");
}

}  // namespace vz::game
