#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {

class Canvas;
class Text;

// The one tooltip of a canvas: a label on a backing that sizes itself to the text. It is placed with
// its lower middle at a screen point (plus an offset) and then kept inside the canvas on all sides.
class Tooltip : public Component {
public:
    // The canvas's tooltip, made on first use on its root canvas.
    static Tooltip* ForCanvas(Canvas* canvas);

    void Show(const std::string& text, Vector2 screenPoint);
    void Hide();
    bool isShowing() const { return gameObject()->activeSelf(); }
    Text* label() const { return label_.get(); }
    // Screen pixels from the point to the tooltip's lower middle.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    // Moves it back inside the canvas where it sticks out.
    void ClampToCanvas();
    // Keeps it inside while it shows: its text or the canvas may change, and a tooltip shown while
    // a scene is being built is only measured once its components are live.
    void LateUpdate() override;

private:
    Handle<Text> label_;
    Vector2 offset_{0.0f, 16.0f};
};

}  // namespace vz::ui
