#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweener.h"

namespace vz::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// The small pieces the start-up scenes, the main menu and the world map are put together from (the
// HUD's own layout helpers where the two look alike), and the fades they share.
namespace MenuWidgets {

inline const Color kPanelColor{0.14f, 0.17f, 0.22f, 0.97f};
inline const Color kCoverColor{0.07f, 0.08f, 0.10f, 1.0f};

// The term's text, or the term itself where the term list has none.
std::string Term(const char* term);
// Places rt by its top-left corner at (x, y) down from the parent's top-left corner.
ui::RectTransform* TopLeft(ui::RectTransform* rt, float x, float y, float w, float h);
// Places rt by its centre at offset (x, y) from the anchor point (0..1 of the parent).
ui::RectTransform* At(ui::RectTransform* rt, Vector2 anchor, float x, float y, float w, float h);
// A white label that lets the pointer through.
ui::Text* Label(ui::RectTransform* parent, const std::string& text, const std::string& name, int size = 18);
// A labelled button that runs `onClick` while `owner` lives.
GameObject* Button(ui::RectTransform* parent, const std::string& name, const std::string& label, const Object* owner,
                   std::function<void()> onClick);
// A hidden, centred panel with a title line.
GameObject* Panel(ui::RectTransform* parent, const std::string& name, const std::string& title, float w, float h);
// A hidden full-screen cover with its own canvas group at alpha 0, drawn above its siblings.
GameObject* Cover(ui::RectTransform* parent, const std::string& name);

// Fades the group's alpha to `alpha` over `seconds`; with unscaledTime the fade runs while the game is
// paused. The tween's target is the group's object, so it dies with it.
Tweener FadeGroup(ui::CanvasGroup* group, float alpha, float seconds, bool unscaledTime);
// The loading cover of a scene change: activates it, makes it block and take the pointer, fades it to
// opaque in 0.1 s of real time, then calls `then`. The cover stays up until the scene is replaced.
void ShowLoadingCover(GameObject* cover, std::function<void()> then);

}  // namespace MenuWidgets
}  // namespace vz::game
