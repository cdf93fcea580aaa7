#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace vz::ui {

class RectTransform;
class ScrollWheelPicker;

// Implemented by a component on a picker's item to fill it when it comes into view.
class IScrollWheelPickerItem {
public:
    virtual ~IScrollWheelPickerItem() = default;
    virtual void SetItemContents(ScrollWheelPicker& picker, int index) = 0;
};

// A spinning list of itemCount rows with the chosen one in the middle, for long value lists. Only the
// rows in view exist; each is filled by the content call-back (and by any IScrollWheelPickerItem on
// it) when it shows a new index. Dragging and the wheel move it; it comes to rest on a whole row,
// and the selection event runs when the row it rests on changes through the player. Elastic pickers
// can be pulled past their ends and spring back.
class ScrollWheelPicker : public Component,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IScrollHandler,
                          public IPointerClickHandler {
public:
    using ContentCallback = std::function<void(GameObject* item, int index)>;
    using ItemFactory = std::function<GameObject*(RectTransform* parent)>;

    int itemCount() const { return itemCount_; }
    // Keeps the selection inside the new range; every shown row is filled again.
    void SetItemCount(int n);
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h);
    bool elastic() const { return elastic_; }
    void SetElastic(bool v) { elastic_ = v; }
    // The default row is a centred label (the content call-back gets its object and writes its text).
    void SetItemFactory(ItemFactory f);
    void SetItemContentCallback(ContentCallback f) { content_ = std::move(f); }
    // Fills every shown row again.
    void RefreshItems();

    // -1 without items.
    int selectedIndex() const;
    // Moves there without a selection event.
    void ScrollToIndex(int index, bool animated = false);
    UiEvent<int>& onSelectionChanged() { return onSelectionChanged_; }
    // The row at the centre, fractional while moving.
    float scrollPosition() const { return position_; }
    bool isMoving() const { return moving_ || dragging_; }
    // The index a shown row object stands for (-1 for none).
    int IndexOfItem(const GameObject* item) const;
    std::vector<GameObject*> shownItems() const;

    void Awake() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    struct Slot {
        Handle<GameObject> object;
        int index = -1;
    };
    void EnsureSlots();
    void LayoutSlots(bool refill);
    void Fill(Slot& s);
    void SettleAt(float target);
    float ClampTarget(float t) const;

    int itemCount_ = 0;
    float itemHeight_ = 40.0f;
    bool elastic_ = true;
    ItemFactory factory_;
    ContentCallback content_;
    std::vector<Slot> slots_;
    float position_ = 0.0f;
    float target_ = 0.0f;
    float velocity_ = 0.0f;
    float dragVelocity_ = 0.0f;
    float prevPosition_ = 0.0f;
    bool moving_ = false;
    bool dragging_ = false;
    float dragStartY_ = 0.0f;
    float dragStartPosition_ = 0.0f;
    int reported_ = -1;
    UiEvent<int> onSelectionChanged_;
};

}  // namespace vz::ui
