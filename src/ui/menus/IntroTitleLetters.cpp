/*
 * Builds the menu's title as a row of solid block letters and later picks the bridge anchors they
 * hang from. Build() makes one object per character, with a mesh from the glyph table, two hinge
 * objects and an attaching component, and keeps a handle to each. Start() then listens for the
 * "Start" broadcast, and TakeNearestAnchors() answers it by searching the scene for anchors. Until
 * that broadcast this code leaves the letters without anchors.
 */
#include "ui/menus/IntroTitleLetters.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseGamePiece.h"
#include "pieces/TitleLetterAttachToAnchors.h"

namespace vz::game {
namespace {

// In world units, not in the glyph's unit box: strokes get their width after their ends have been
// scaled, so upright and level strokes are equally thick.
constexpr float kStroke = 0.16f;
// The mesh starts at minus half this depth, -0.075, which centres the letter on its object's
// plane.
constexpr float kDepth = 0.15f;
constexpr Color32 kLetterColor = FlatShapes::Hex(0xF2C14E);

// The strokes of the title's block letters, in a unit box (0..1 both ways, y up).
struct Glyph {
    char letter;
    // Separate segments, each from one end to the other, not one connected path; the crossbar of
    // the A touches no other stroke's end.
    std::vector<std::pair<Vector2, Vector2>> strokes;
};

// Built on the first call and shared from then on. It covers the characters of kTitle; a new
// character in the title needs an entry here to be seen.
const std::vector<Glyph>& Glyphs() {
    static const std::vector<Glyph> glyphs{
        {'V', {{{0.0f, 1.0f}, {0.5f, 0.0f}}, {{0.5f, 0.0f}, {1.0f, 1.0f}}}},
        {'U', {{{0.0f, 1.0f}, {0.0f, 0.0f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}}},
        {'Z', {{{0.0f, 1.0f}, {1.0f, 1.0f}}, {{1.0f, 1.0f}, {0.0f, 0.0f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}}},
        {'A', {{{0.0f, 0.0f}, {0.5f, 1.0f}}, {{0.5f, 1.0f}, {1.0f, 0.0f}}, {{0.25f, 0.45f}, {0.75f, 0.45f}}}},
        {'E',
         {{{0.0f, 1.0f}, {0.0f, 0.0f}},
          {{0.0f, 1.0f}, {1.0f, 1.0f}},
          {{0.0f, 0.5f}, {0.8f, 0.5f}},
          {{0.0f, 0.0f}, {1.0f, 0.0f}}}},
    };
    return glyphs;
}

// The letter's solid strokes, centred on its object; none for a character without a glyph.
std::shared_ptr<Mesh> LetterMesh(char letter) {
    const auto& glyphs = Glyphs();
    const auto it = std::find_if(glyphs.begin(), glyphs.end(), [letter](const Glyph& g) { return g.letter == letter; });
    if (it == glyphs.end()) return nullptr;
    const auto place = [](Vector2 unit) {
        // Moves the unit box's centre to the origin and scales it to 0.6 by 0.8: (0, 1) becomes
        // (-0.3, 0.4) and (0.5, 0) becomes (0, -0.4).
        return Vector2{(unit.x - 0.5f) * IntroTitleLetters::kLetterWidth, (unit.y - 0.5f) * IntroTitleLetters::kLetterHeight};
    };
    std::vector<Mesh> parts;
    for (const auto& [a, b] : it->strokes) {
        // Each stroke runs half a stroke past its ends, so the corners close.
        const Vector2 from = place(a);
        const Vector2 to = place(b);
        // Has a length of 0.08, half of kStroke. The U's left stroke, from y 0.4 to -0.4,
        // therefore runs from 0.48 to -0.48, and the whole U is 0.76 wide, which still leaves a
        // gap at a spacing of 1.
        const Vector2 along = (to - from).normalized() * (kStroke * 0.5f);
        parts.push_back(FlatShapes::Solid(FlatShapes::Strip(from - along, to + along, kStroke), kLetterColor, kDepth,
                                          -kDepth * 0.5f));
    }
    return FlatShapes::Combine(parts, std::string("Letter") + letter);
}

}  // namespace

// A null level is allowed and leaves the title without a parent. Otherwise the title, and the
// letters below it, belong to the level's object tree.
IntroTitleLetters* IntroTitleLetters::Build(GameObject* level, Vector2 first, float spacing) {
    GameObject* title = GameObject::Create("TitleLetters", level ? level->transform() : nullptr);
    auto* letters = title->AddComponent<IntroTitleLetters>();
    for (size_t i = 0; i < kTitle.size(); ++i) {
        const char c = kTitle[i];
        GameObject* go = GameObject::Create(std::string("TitleLetter") + c, title->transform());
        // With first at (1, 2.4) and a spacing of 1, the seven letters stand at x = 1 to 7, all at
        // height 2.4.
        go->transform()->SetPosition({first.x + spacing * static_cast<float>(i), first.y, 0.0f});
        if (std::shared_ptr<Mesh> mesh = LetterMesh(c))
            FlatShapes::MeshChild(go->transform(), "Mesh", mesh, PrefabAssets::Shared().defaultColorMaterial);
        else
            Log::Warning("Title letter '{}' has no glyph; it hangs unseen", std::string(1, c));
        // Added even when the character has no mesh, so letters holds one entry per title
        // character, in reading order.
        auto* letter = go->AddComponent<TitleLetterAttachToAnchors>();
        // Both hinges are children of the letter's object, so they move and turn with it.
        letter->hingeA = GameObject::Create("hingeA", go->transform());
        letter->hingeB = GameObject::Create("hingeB", go->transform());
        letters->letters.emplace_back(letter);
    }
    return letters;
}

// Listens only from Start() on; the matching removal is in OnDestroy() and must name the same
// event, object and method.
void IntroTitleLetters::Start() { Messenger::AddListener(StaticStrings::Start, this, &IntroTitleLetters::TakeNearestAnchors); }

void IntroTitleLetters::OnDestroy() {
    // Start() may never have run, so removal is tried only when the messenger knows the event.
    // Without the removal a later broadcast could reach a destroyed component.
    if (Messenger::HasEvent(StaticStrings::Start))
        Messenger::RemoveListener(StaticStrings::Start, this, &IntroTitleLetters::TakeNearestAnchors);
}

void IntroTitleLetters::TakeNearestAnchors() {
    std::vector<GameObject*> anchors;
    // Gathered once per broadcast and shared by the letters; pointers from an earlier bridge are
    // never reused.
    for (AnchorBehaviourScript* anchor : FindObjectsOfType<AnchorBehaviourScript>(false)) anchors.push_back(anchor->gameObject());
    for (const auto& h : letters) {
        TitleLetterAttachToAnchors* letter = h.get();
        // A handle with no letter behind it is skipped, and the others still get their anchors.
        if (!letter) continue;
        const Vector2 at = BaseGamePiece::PlanePosition(letter->gameObject());
        // Each letter sorts its own copy, since the distances differ per letter and ties rely on
        // the untouched order in anchors.
        std::vector<GameObject*> nearest = anchors;
        // Ties keep the order found, so the same bridge always hangs the letters the same way.
        std::stable_sort(nearest.begin(), nearest.end(), [at](GameObject* a, GameObject* b) {
            return Vector2::Distance(BaseGamePiece::PlanePosition(a), at) < Vector2::Distance(BaseGamePiece::PlanePosition(b), at);
        });
        // With one anchor anchorB is null, with none both are, and values from an earlier
        // broadcast are overwritten. For anchors at (0, 0) and (8, 0), the letter at (1, 2.4) is
        // 2.6 from the first and about 7.4 from the second, so the first becomes anchorA.
        letter->anchorA = nearest.size() > 0 ? nearest[0] : nullptr;
        letter->anchorB = nearest.size() > 1 ? nearest[1] : nullptr;
    }
}

}  // namespace vz::game
