#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace vz {
class Camera;
class GameObject;
class LineRenderer;
class Transform;
namespace ui {
class Image;
}
}  // namespace vz

namespace vz::game {

// Draws a saved bridge as a small picture for the save dialog, the sandbox browser and the audience
// preview: a mock anchor per anchor record and a coloured straight line per piece, seen by an
// orthographic camera of its own that renders once, at the end of the frame of the request, into a
// 512 x 288 picture handed to an interface image. Only the recorded geometry is shown; everything
// placed is removed again in the same frame. Kept across scene loads.
class BridgePreviewMaker : public Singleton<BridgePreviewMaker> {
public:
    // Stands for the anchor record of that object id while a picture is made.
    class PreviewMockAnchor : public Component {
    public:
        int32_t id = 0;
    };

    struct LineStyle {
        Color color;
        float width;
    };

    // Makes one mock anchor under the given parent; the default is the editor's anchor sprite.
    using AnchorFactory = std::function<GameObject*(Transform* parent)>;

    inline static int32_t width = 512;
    inline static int32_t height = 288;
    // A sample bridge save, used by nothing.
    inline static std::string savefiletest;

    Handle<ui::Image> previewImage;
    AnchorFactory anchorObject;
    Color colorWood{0.72f, 0.5f, 0.27f, 1.0f};
    Color colorSteel{0.78f, 0.27f, 0.25f, 1.0f};
    Color colorHydraulic{0.27f, 0.55f, 0.9f, 1.0f};
    Color colorRope{0.86f, 0.74f, 0.48f, 1.0f};
    Color colorCable{0.55f, 0.57f, 0.62f, 1.0f};
    Color backgroundColor{0.2f, 0.31f, 0.45f, 1.0f};
    // The camera and the objects of the latest picture still being made.
    Handle<GameObject> camObject;
    Handle<Camera> cam;
    std::vector<Handle<LineRenderer>> lines;
    std::vector<Handle<GameObject>> anchors;
    std::string savefile;

    // Out of every camera's way until a scene places the maker.
    static constexpr Vector3 kDefaultPosition{-10000.0f, -10000.0f, 0.0f};
    static constexpr float kViewAspect = 0.5625f;  // 288 / 512

    void Awake() override;

    // Puts the picture of the bridge save JSON (already decoded) into image at the end of this
    // frame. An empty or unreadable save gives the bare background. Requests made in the same frame
    // are drawn in order, each seeing only its own bridge.
    void MakePreviewForSaveFileIntoImage(std::string_view _savefile, ui::Image* image);

    // The steps of a request, on the latest one.
    void CreateCamera();
    void MakeStuff();
    // The mock anchor's place one unit behind it; (0, 0, 0) with a warning when it is not placed.
    Vector3 PositionForAnchor(int32_t id) const;
    void DestroyStuff();

    LineStyle StyleFor(int32_t objectType) const;
    // The camera's local place and orthographic size that frame the anchors and (0, 0).
    struct Framing {
        Vector3 position;
        float size;
    };
    static Framing FrameFor(const std::vector<Vector3>& anchorOrigins);

private:
    struct Request;

    Routine C(std::shared_ptr<Request> request);
    GameObject* MakeDefaultAnchor(Transform* parent) const;

    std::vector<std::shared_ptr<Request>> pending_;
};

}  // namespace vz::game
