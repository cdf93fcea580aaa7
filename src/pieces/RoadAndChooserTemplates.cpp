/*
 * Builds in code the objects of a road deck, its darker broken half and the marker that shows a 1
 * or a 2, and offers them to TemplateRegistry as factories. Entries pairs each name with its Make
 * function; EnsureRegistered and RegisterAll both walk that table and differ only in whether a
 * name the registry already has is skipped. Meshes and digit sprites are function-local statics,
 * so they are made when the first object is built and shared by later ones of the same kind.
 */
#include "pieces/RoadAndChooserTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/PieceLooks.h"
#include "pieces/BridgeLayers.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/JointSplitChooser.h"
#include "pieces/RoadNewBehaviourScript.h"

namespace vz::game {
namespace {

using T = RoadAndChooserTemplates;

constexpr Color kAsphalt{0.29f, 0.29f, 0.31f, 1.0f};
constexpr Color kBrokenAsphalt{0.18f, 0.18f, 0.19f, 1.0f};
constexpr Color kDigitInk{0.1f, 0.1f, 0.12f, 1.0f};
// The dot offsets 5 and 12 in DigitSprite are worked out for 16 pixels, so a new size needs new
// offsets to keep the digit centred.
constexpr int kDigitTextureSize = 16;

GameObject* MakeRoad(Transform* parent) {
    static const std::shared_ptr<Mesh> deck = PieceLooks::UnitBar(T::kDeckThickness);
    GameObject* root = GameObject::Create("Road", parent);
    root->SetTag("UserRoad");
    auto* road = root->AddComponent<RoadNewBehaviourScript>();
    GameObject* mesh = PieceLooks::MeshChild(root->transform(), "mesh", deck, kAsphalt);
    // One mesh fills both roles, so RoadNewBehaviourScript::SetMeshVisibility sets the same
    // renderers twice, to the same value.
    road->meshObject = mesh;
    road->stressMeshObject = mesh;
    GameObject* highlight = GameObject::Create("highlight", root->transform());
    auto* sprite = highlight->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {}, {0.5f, 0.5f},
                                     static_cast<float>(Texture2D::whiteTexture()->width())));
    highlight->transform()->SetLocalScale(Vector3{1.0f, T::kDeckThickness * 2.0f, 1.0f});
    highlight->SetActive(false);
    road->highlightObject = highlight;
    // One unit long like the mesh: the x scale that the road script sets gives both their real
    // length.
    root->AddComponent<BoxCollider2D>()->SetSize(Vector2{1.0f, T::kDeckThickness});
    PieceLooks::PutOnLayer(root, "Road");
    BridgeLayers::ApplyCollisionRules();
    return root;
}

GameObject* MakeRoadBroken(Transform* parent) {
    static const std::shared_ptr<Mesh> deck = PieceLooks::UnitBar(T::kDeckThickness);
    GameObject* root = GameObject::Create("RoadBroken", parent);
    PieceLooks::MeshChild(root->transform(), "mesh", deck, kBrokenAsphalt);
    root->AddComponent<BrokenPieceScript>();
    return root;
}

// 3 x 5 dot pictures of the digits the marker shows, top row first.
constexpr std::array<const char*, 2> kDigits{"010110010010111", "110001010100111"};

// A white disc with a dark digit, kDigitTextureSize pixels wide.
std::shared_ptr<Sprite> DigitSprite(int digit) {
    // digit must be 1 or 2, as digit - 1 picks one of the two kDigits strings.
    auto texture = std::make_shared<Texture2D>(kDigitTextureSize, kDigitTextureSize);
    const float r = kDigitTextureSize / 2.0f;
    for (int y = 0; y < kDigitTextureSize; ++y)
        for (int x = 0; x < kDigitTextureSize; ++x) {
            // Distances run from the middle of the pixel to the centre, with r = 8: pixel (0, 0)
            // gives 56.25 + 56.25 = 112.5, over 64, and stays clear, while (0, 7) gives 56.25 +
            // 0.25 = 56.5 and turns white.
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            texture->SetPixel(x, y, dx * dx + dy * dy <= r * r ? Color::white() : Color::clear());
        }
    // Dots of 2 x 2 pixels, the picture centred.
    const char* bits = kDigits[static_cast<size_t>(digit - 1)];
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            if (bits[row * 3 + col] != '1') continue;
            // Three columns fill x 5 to 10 and five rows fill y 12 down to 3, which leaves 5
            // pixels free at each side and 3 above and below. Row 0 takes y 12 and 11.
            const int x0 = 5 + col * 2;
            const int y0 = 12 - row * 2;
            for (int py = 0; py < 2; ++py)
                for (int px = 0; px < 2; ++px) texture->SetPixel(x0 + px, y0 - py, kDigitInk);
        }
    texture->Apply();
    // 16 / 0.2 = 80 pixels per unit, so the disc is 0.2 units wide and matches the collider of
    // radius kChooserRadius.
    const float pixelsPerUnit = static_cast<float>(kDigitTextureSize) / (2.0f * T::kChooserRadius);
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit);
}

GameObject* MakeSplitJointChooser(Transform* parent) {
    static const std::shared_ptr<Sprite> one = DigitSprite(1);
    static const std::shared_ptr<Sprite> two = DigitSprite(2);
    GameObject* root = GameObject::Create("SplitJointChooser", parent);
    // The split lesson finds the choosers in view by this tag.
    root->SetTag("SplitJointChooser");
    root->AddComponent<SpriteRenderer>()->SetSprite(one);
    auto* chooser = root->AddComponent<JointSplitChooser>();
    chooser->number1 = one;
    chooser->number2 = two;
    // A trigger: pointer and marker queries find it, vehicles and pieces pass through it.
    auto* collider = root->AddComponent<CircleCollider2D>();
    collider->SetRadius(T::kChooserRadius);
    collider->SetIsTrigger(true);
    PieceLooks::PutOnLayer(root, "SplitJointChooser");
    return root;
}

struct Entry {
    std::string_view name;
    TemplateRegistry::Factory factory;
};

// Returned by value, so the loops below may move the factories out without emptying anything a
// later call needs.
std::array<Entry, 3> Entries() {
    return {{{T::kRoad, MakeRoad}, {T::kRoadBroken, MakeRoadBroken}, {T::kSplitJointChooser, MakeSplitJointChooser}}};
}

}  // namespace

void RoadAndChooserTemplates::EnsureRegistered() {
    for (auto& e : Entries())
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

void RoadAndChooserTemplates::RegisterAll() {
    for (auto& e : Entries()) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

}  // namespace vz::game
