/*
 * Recolours the object's line renderer on pointer enter and exit; without one, the events are only
 * logged. Leaving sets white, whatever colour the line had before.
 */
#include "ui/widgets/OnMouseOverChangeColor.h"

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void OnMouseOverChangeColor::OnPointerEnter(ui::PointerEventData&) {
    Log::Info("enter");
    if (auto* line = GetComponent<LineRenderer>()) line->SetColor(Color::red());
}

void OnMouseOverChangeColor::OnPointerExit(ui::PointerEventData&) {
    Log::Info("exit");
    if (auto* line = GetComponent<LineRenderer>()) line->SetColor(Color::white());
}

}  // namespace vz::game
