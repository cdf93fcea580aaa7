#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::game {

class PistonBehaviourScript;

// The rate handle of a hydraulic piece, a child of the piece that slides along it. Its local x
// from the piece's middle gives the rate |x / xMax| + 0.5 in hundredths, 0.5 to 1.5: a rate r sits
// where the B end would be after a move of the piece, its A end fixed, to r x length. The world
// controller drags it (found on the "PistonSlider" layer).
class PistonSliderComponent : public Component {
public:
    Handle<PistonBehaviourScript> piston;
    Handle<GameObject> leftArrowSprite;
    Handle<GameObject> rightArrowSprite;
    // Pointer minus handle at the start of a drag, in the plane.
    Vector2 draggingOffset;
    // Half the handle's range: the piece's length once dragged or set.
    float xMax = 1.0f;

    void StartDragWithOffset(Vector2 pointer);
    // Moves the handle under the pointer, along the piece and within its range; returns the rate.
    float DraggedTo(Vector2 pointer);
    void SetRate(float value);
    float GetRate() const;
    // For a new length: the handle moves so that the rate stays.
    void UpdatePositionKeepingRate();
    void SetSpriteVisibility(bool value);

private:
    // Both arrows point the way the piece will move.
    void UpdateArrows();
    void PlaceAt(float x);
};

}  // namespace vz::game
