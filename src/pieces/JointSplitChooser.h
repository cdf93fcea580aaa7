#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace vz

namespace vz::game {

// The small clickable marker on a piece end at a split anchor: it chooses which half of the anchor
// that end joins in a run (0 the anchor itself, 1 its twin) and shows the choice as "1" or "2".
// Clicks reach it through the world controller's pointer handling (a point query on the layer
// "SplitJointChooser"), which calls OnMouseUpAsButton; nothing reports hovering yet.
class JointSplitChooser : public Component {
public:
    // The chosen half.
    int32_t index = 0;
    // Shown for index 0 and index 1.
    std::shared_ptr<Sprite> number1;
    std::shared_ptr<Sprite> number2;
    // The piece whose end this chooser decides, and the split anchor at that end.
    Handle<GameObject> connectedPiece;
    Handle<GameObject> connectedAnchor;
    // Cycling wraps after this index.
    int32_t maxIndex = 1;
    // Clicks and hover do nothing while false; set by Show.
    bool interactable = false;

    // Draws over the bridge.
    static constexpr int kRenderQueue = 4100;
    // Hover tints of the connected piece's highlight.
    static constexpr float kHoverAlpha = 0.3f;
    static constexpr float kHoverEndAlpha = 0.5f;

    void Start() override;

    // A hidden marker stays in place, invisible and inert.
    void Show(bool value);
    // The pointer was released over the marker after pressing on it.
    void OnMouseUpAsButton();
    void OnMouseEnter();
    void OnMouseExit();
    // The index step and label update of a click, without its test or the tutorial call.
    void Cycle();
    void SetIndex(int32_t val);

private:
    void Step();
    void UpdateLabel();
    SpriteRenderer* MarkerRenderer() const;
};

}  // namespace vz::game
