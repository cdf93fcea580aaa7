/*
 * Registers the component under two types while enabled, as a size source and as itself; disabling
 * must undo both.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiRegistry.h"

namespace vz::ui {

void LayoutElement::OnEnable() {
    UiRegistry::Add(gameObject(), static_cast<ILayoutElement*>(this));
    UiRegistry::Add(gameObject(), this);
}

void LayoutElement::OnDisable() {
    UiRegistry::Remove(gameObject(), static_cast<ILayoutElement*>(this));
    UiRegistry::Remove(gameObject(), this);
}

}  // namespace vz::ui
