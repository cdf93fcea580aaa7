/*
 * Turns a saved bridge into a picture for a UI image by building a small copy of it from sprites
 * and lines and rendering that with its own camera. MakePreviewForSaveFileIntoImage registers a
 * request, builds its objects at once and starts the coroutine C, which renders at the end of the
 * frame and clears up. The camera, line and anchor fields describe just the latest request, while
 * each request keeps its own handles, so several can wait in pending_. CreateCamera and MakeStuff
 * attach to the newest pending request, which must therefore be registered first.
 */
#include "world/BridgePreviewMaker.h"

#include <algorithm>

#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"
#include "progress/UserProgressManager.h"

namespace vz::game {
namespace {

constexpr int32_t kAnchorType = 0;
constexpr float kAnchorDepth = 4.0f;
constexpr float kLineBehindAnchors = 1.0f;
constexpr float kFrameMargin = 1.0f;

}  // namespace

// One picture in the making: its own root object holding its camera, anchors and lines, so two
// requests of one frame never see each other's bridge.
struct BridgePreviewMaker::Request {
    Handle<GameObject> root;
    Handle<GameObject> camObject;
    Handle<Camera> cam;
    std::vector<Handle<LineRenderer>> lines;
    std::vector<Handle<GameObject>> anchors;
    Handle<ui::Image> image;
};

void BridgePreviewMaker::Awake() {
    DontDestroyOnLoad(gameObject());
    transform()->SetPosition(kDefaultPosition);
    anchorObject = [this](Transform* parent) { return MakeDefaultAnchor(parent); };
}

GameObject* BridgePreviewMaker::MakeDefaultAnchor(Transform* parent) const {
    GameObject* go = GameObject::Create("anchor", parent);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    if (PrefabManager* prefabs = PrefabManager::Instance(); prefabs && prefabs->spriteAnchorNormal)
        sprite->SetSprite(prefabs->spriteAnchorNormal);
    else
        sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {}, {0.5f, 0.5f}, 16.0f));
    return go;
}

BridgePreviewMaker::LineStyle BridgePreviewMaker::StyleFor(int32_t objectType) const {
    switch (objectType) {
        case 2: return {colorWood, 10.0f};
        case 3: return {colorSteel, 15.0f};
        case 4: return {colorHydraulic, 10.0f};
        case 5: return {colorRope, 7.0f};
        case 8: return {colorCable, 5.0f};
        // A type not listed above is drawn as a black line of width 20.
        default: return {Color::black(), 20.0f};
    }
}

BridgePreviewMaker::Framing BridgePreviewMaker::FrameFor(const std::vector<Vector3>& anchorOrigins) {
    // The box always holds (0, 0).
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (const Vector3& o : anchorOrigins) {
        minX = std::min(minX, o.x);
        minY = std::min(minY, o.y);
        maxX = std::max(maxX, o.x);
        maxY = std::max(maxY, o.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    // The size is half the visible height plus a margin. A tall bridge is fitted by h, a wide one
    // by the height its width needs at the picture's aspect. Anchors at (2, 1) and (6, 3) give w =
    // 6, h = 3 and the centre (3, 1.5); if h decides, the size is 1.5 + 1 = 2.5.
    const float size = h > kViewAspect * w ? h / 2.0f + kFrameMargin : kViewAspect * w / 2.0f + kFrameMargin;
    return {{minX + w / 2.0f, minY + h / 2.0f, 0.0f}, size};
}

void BridgePreviewMaker::MakePreviewForSaveFileIntoImage(std::string_view _savefile, ui::Image* image) {
    previewImage = Handle<ui::Image>(image);
    savefile = std::string(_savefile);
    auto request = std::make_shared<Request>();
    request->image = previewImage;
    request->root = Handle<GameObject>(GameObject::Create("preview", transform()));
    request->root->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    pending_.push_back(request);
    // Clearing the fields drops only handles; an earlier request's objects live on in its own
    // copy.
    lines.clear();
    anchors.clear();
    CreateCamera();
    MakeStuff();
    request->camObject = camObject;
    request->cam = cam;
    request->lines = lines;
    request->anchors = anchors;
    StartCoroutine(C(request));
}

void BridgePreviewMaker::CreateCamera() {
    Transform* parent = pending_.empty() || !pending_.back()->root ? transform() : pending_.back()->root->transform();
    GameObject* go = GameObject::Create("PreviewCamera", parent);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // A starting value; MakeStuff fits the size to the bridge.
    camera->SetOrthographicSize(10.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backgroundColor);
    // Kept off so that the camera takes no part in normal drawing; C turns it on for its one
    // render.
    camera->SetEnabled(false);
    camObject = Handle<GameObject>(go);
    cam = Handle<Camera>(camera);
}

void BridgePreviewMaker::MakeStuff() {
    // Copied: the store's import list is refilled by the next read.
    const std::vector<UserProgressManager::ObjectSaveParameters> records =
        UserProgressManager::Instance()->LoadLevelProgressFromJSONString(savefile);
    Transform* parent = pending_.empty() || !pending_.back()->root ? transform() : pending_.back()->root->transform();

    std::vector<Vector3> origins;
    for (const auto& r : records)
        if (r.objectType == kAnchorType) origins.push_back({r.origin.x, r.origin.y, 0.0f});
    const Framing frame = FrameFor(origins);
    if (cam) {
        Vector3 local = cam->transform()->localPosition();
        cam->transform()->SetLocalPosition({frame.position.x, frame.position.y, local.z});
        cam->SetOrthographicSize(frame.size);
    }

    for (const auto& r : records) {
        if (r.objectType == kAnchorType) {
            GameObject* anchor = anchorObject ? anchorObject(parent) : MakeDefaultAnchor(parent);
            if (!anchor) continue;
            // The factory decides what it hands over, so the anchor is switched on and put under
            // this request's root whatever state it came in.
            anchor->SetActive(true);
            if (auto* sprite = anchor->GetComponent<SpriteRenderer>()) {
                if (!r.isKinematic) sprite->SetColor(Color::yellow());
                sprite->SetSortingOrder(1);
            }
            anchor->transform()->SetParent(parent, false);
            anchor->transform()->SetLocalPosition({r.origin.x, r.origin.y, kAnchorDepth});
            // The id is how PositionForAnchor finds this anchor when a line names its ends.
            anchor->AddComponent<PreviewMockAnchor>()->id = r.id;
            anchors.emplace_back(anchor);
            continue;
        }
        const LineStyle style = StyleFor(r.objectType);
        GameObject* go = GameObject::Create("line", parent);
        auto* line = go->AddComponent<LineRenderer>();
        line->SetLineType(LineType::Continuous);
        line->SetColor(style.color);
        line->SetWidth(style.width);
        // The lookup sees only anchors made so far, so an anchor's record has to come before the
        // records of the pieces on it.
        line->SetPoints({PositionForAnchor(r.anchorAID), PositionForAnchor(r.anchorBID)});
        lines.emplace_back(line);
    }
}

// The extra depth puts lines at 4 + 1 = 5, behind the anchors at 4. An unknown id is logged and
// that end of the line goes to (0, 0, 0).
Vector3 BridgePreviewMaker::PositionForAnchor(int32_t id) const {
    for (const auto& anchor : anchors) {
        if (!anchor) continue;
        auto* mock = anchor->GetComponent<PreviewMockAnchor>();
        if (mock && mock->id == id) return anchor->transform()->localPosition() + Vector3{0.0f, 0.0f, kLineBehindAnchors};
    }
    Log::Warning("Can't find anchor " + std::to_string(id));
    return {0.0f, 0.0f, 0.0f};
}

void BridgePreviewMaker::DestroyStuff() {
    for (auto& anchor : anchors)
        if (anchor) Destroy(anchor.get());
    anchors.clear();
    for (auto& line : lines)
        if (line) Destroy(line->gameObject());
    lines.clear();
    if (camObject) Destroy(camObject.get());
    camObject = {};
    cam = {};
}

// Requests made in one frame take turns: each hides the others' roots, since they all sit at the
// same place, renders, and shows them again. The coroutine runs on the maker and not on a root, so
// hiding a root does not stop its request.
Routine BridgePreviewMaker::C(std::shared_ptr<Request> request) {
    co_await Wait::EndOfFrame();
    // Only this request's bridge in view.
    for (const auto& other : pending_)
        if (other != request && other->root) other->root->SetActive(false);
    if (request->cam) {
        Camera* camera = request->cam.get();
        camera->SetEnabled(true);
        auto target = std::make_shared<RenderTexture>(width, height);
        camera->SetTargetTexture(target);
        camera->Render();
        std::shared_ptr<Texture2D> picture = target->ToTexture2D();
        auto sprite = std::make_shared<ui::UiSprite>();
        sprite->name = "BridgePreview";
        sprite->texture = picture;
        sprite->size = {static_cast<float>(width), static_cast<float>(height)};
        // The image may have been destroyed while the request waited; the picture is then dropped.
        if (ui::Image* image = request->image.get()) {
            image->SetSprite(sprite);
            image->SetColor(Color::white());
        }
        // The picture has been copied out by now, so the camera can let go of the render target.
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
    // The latest request's objects are also the maker's fields; the others are cleared directly.
    if (request->camObject.get() == camObject.get()) DestroyStuff();
    if (request->root) {
        // Hidden as well as destroyed, because once out of pending_ it is no longer switched off
        // by the next request, and Destroy may not act at once.
        request->root->SetActive(false);
        Destroy(request->root.get());
    }
    pending_.erase(std::remove(pending_.begin(), pending_.end(), request), pending_.end());
    for (const auto& other : pending_)
        if (other->root) other->root->SetActive(true);
}

}  // namespace vz::game
