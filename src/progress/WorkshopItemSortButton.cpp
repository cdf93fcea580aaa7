/*
 * Creates a bare object under the parent and returns the sort button component added to it.
 */
#include "progress/WorkshopItemSortButton.h"

#include "engine/ui/RectTransform.h"

namespace vz::game {

WorkshopItemSortButton* WorkshopItemSortButton::Create(ui::RectTransform* parent) {
    return ui::RectTransform::Create("WorkshopItemSortButton", parent)->gameObject()->AddComponent<WorkshopItemSortButton>();
}

}  // namespace vz::game
