/*
 * Recolours the node's image as the pointer enters and leaves; a node without an image component
 * ignores both events.
 */
#include "world/LineTracerNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vz::game {

void LineTracerNode::Paint(Color c) {
    if (auto* image = GetComponent<ui::Image>()) image->SetColor(c);
}

void LineTracerNode::OnPointerEnter(ui::PointerEventData&) { Paint(highlightedColor); }

void LineTracerNode::OnPointerExit(ui::PointerEventData&) { Paint(normalColor); }

}  // namespace vz::game
