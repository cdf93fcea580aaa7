#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextAnchor.h"

namespace vz {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace vz

namespace vz::game {

class DesktopUIManager;

// How the HUD's object tree is laid out and bound: the shared colours, placing by a corner, the
// standard button, label and panel, and binding a button's click to a HUD operation. Used by every
// part of the HUD builder, so the bars and panels look and behave alike.
namespace hud {

inline const Color kBarColor{0.11f, 0.13f, 0.17f, 0.92f};
inline const Color kPanelColor{0.14f, 0.17f, 0.22f, 0.97f};
inline const Color kDropdownColor{0.18f, 0.21f, 0.27f, 0.97f};

// The term's text in the current language, or the term itself when it has none.
std::string Term(const char* term);
// Places rt by its top-left corner at (x, y) down from the parent's top-left corner.
ui::RectTransform* TopLeft(ui::RectTransform* rt, float x, float y, float w, float h);
ui::RectTransform* TopRight(ui::RectTransform* rt, float x, float y, float w, float h);
// An object filling its parent.
GameObject* Group(ui::RectTransform* parent, const char* name);
// An OutlineButton with the term's label and tooltip, placed by its top-left corner.
GameObject* Button(ui::RectTransform* parent, const char* name, const char* term, float x, float y, float w,
                   bool icons = false, float h = 40.0f);
ui::Text* Label(ui::RectTransform* parent, const std::string& text, const char* name, int size = 16);
// A label's text on an object the HUD builder made as a plain place holder (its own text when it
// already has one).
ui::Text* TextOn(const Handle<GameObject>& holder, int size, ui::TextAnchor align = ui::TextAnchor::MiddleCenter);
// A hidden, centred panel with its title (none when empty): the place later content goes.
GameObject* Panel(ui::RectTransform* parent, const char* name, const std::string& title, float w = 520.0f,
                  float h = 300.0f);
GameObject* Child(ui::RectTransform* parent, const char* name);

// A click on the button calls the operation while the HUD lives; nothing for a missing button.
void OnClick(const Handle<GameObject>& button, DesktopUIManager& owner, void (DesktopUIManager::*op)());
void OnClickDo(const Handle<GameObject>& button, DesktopUIManager& owner, std::function<void(DesktopUIManager&)> fn);

}  // namespace hud
}  // namespace vz::game
