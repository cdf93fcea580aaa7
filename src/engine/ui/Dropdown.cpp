/*
 * Runs a drop-down whose open list is built on demand and thrown away on closing. Show() puts a
 * transparent blocker and a scroll view under the root canvas, fills the view with one toggle row
 * per option and keeps handles to them. A click on a row goes through OnItemChosen(), which closes
 * the list and then sets the value; a click on the blocker just closes it. Changes to the value or
 * the options end in RefreshShownValue(), which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Button.h"

namespace vz::ui {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list pulls the value back into range without running onValueChanged: value 5 with
    // three new options becomes 2. The empty case is split off because std::clamp needs an upper
    // bound no lower than 0.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    if (options_.empty()) return;
    v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    // The caption is written before the listeners run, so they find it up to date.
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // value_ is a valid index whenever there are options: SetOptions and Set clamp it,
    // ClearOptions zeroes it and AddOptions only appends.
    const OptionData* o = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* t = caption_.get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

GameObject* Dropdown::listItem(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(i)].get();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    RectTransform* self = RectTransform::Of(gameObject());
    Canvas* canvas = self->rootCanvas();
    if (!canvas) return;
    RectTransform* root = canvas->rectTransform();
    const UiStyle& st = DefaultControls::style();

    // A see-through cover of the whole canvas: a click anywhere outside the list closes it.
    Image* blocker = DefaultControls::CreateImage(root, "Blocker");
    blocker->rectTransform()->Stretch();
    blocker->SetColor(Color::clear());
    auto* blockerButton = blocker->gameObject()->AddComponent<Button>();
    blockerButton->SetTransition(Selectable::Transition::None);
    blockerButton->onClick().AddListener([this] { Hide(); }, this);
    blocker_ = blocker->gameObject();

    // The list hangs under the drop-down, or above it when the canvas ends first.
    Rect screen = self->ScreenRect();
    Vector2 bottomLeft = canvas->ScreenToCanvasPoint({screen.xMin(), screen.yMin()});
    Vector2 topLeft = canvas->ScreenToCanvasPoint({screen.xMin(), screen.yMax()});
    float width = canvas->ScreenToCanvasPoint({screen.xMax(), screen.yMin()}).x - bottomLeft.x;
    float contentHeight = itemHeight_ * static_cast<float>(options_.size());
    // Five rows of 28 give 144; twenty would give 564 and are cut to a listMaxHeight_ of 200.
    float height = std::min(contentHeight + 4.0f, listMaxHeight_);
    // Above is chosen only when the list doesn't fit below but does fit on top. With the bottom
    // edge at 150, the top at 180, a height of 200 and a canvas 600 tall, 150 - 200 is negative
    // and 380 fits, so it opens upward. If neither side fits, it stays below.
    bool below = bottomLeft.y - height >= 0.0f || topLeft.y + height > canvas->size().y;
    ScrollRect* scroll = DefaultControls::CreateScrollView(root, "Dropdown List");
    RectTransform* listRt = RectTransform::Of(scroll->gameObject());
    listRt->Place({0.0f, 0.0f}, {0.0f, below ? 1.0f : 0.0f}, below ? bottomLeft : topLeft, {width, height});
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(itemHeight_);
    if (auto* bg = scroll->gameObject()->GetComponent<Image>()) bg->SetColor(st.fieldColor);
    list_ = scroll->gameObject();

    RectTransform* content = scroll->content();
    content->SetSizeDelta({0.0f, contentHeight});
    items_.clear();
    for (size_t i = 0; i < options_.size(); ++i) {
        Toggle* item = DefaultControls::CreateToggle(content, options_[i].text, "Item " + std::to_string(i));
        RectTransform* rt = RectTransform::Of(item->gameObject());
        rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetSizeDelta({-4.0f, itemHeight_});
        rt->SetAnchoredPosition({0.0f, -2.0f - itemHeight_ * static_cast<float>(i)});
        // Set silently and before the listener is added, so marking the current row doesn't count
        // as a choice.
        item->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        // The whole row lights up under the pointer.
        auto* row = item->gameObject()->AddComponent<Image>();
        row->SetColor(st.fieldColor);
        ColorBlock colors = item->colors();
        colors.highlightedColor = Color(0.80f, 0.88f, 1.0f, 1.0f);
        colors.pressedColor = Color(0.65f, 0.78f, 1.0f, 1.0f);
        colors.selectedColor = colors.normalColor;
        item->SetColors(colors);
        item->SetTargetGraphic(row);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: clicking the current row switches it off but still
        // means that row, and Set() then finds nothing to change.
        item->onValueChanged().AddListener([this, index](bool) { OnItemChosen(index); }, this);
        items_.emplace_back(item->gameObject());
    }
    // Keep the chosen row in view.
    if (contentHeight > height) {
        // Twenty rows of 28 in a list 200 tall hide 560 - 196 = 364. Value 5 starts at 140, so the
        // position is 1 - 140 / 364, about 0.62, where 1 is the top.
        float hidden = contentHeight - (height - 4.0f);
        float rowTop = itemHeight_ * static_cast<float>(value_);
        scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(rowTop / hidden, 0.0f, 1.0f));
    }
}

void Dropdown::OnItemChosen(int index) {
    // Hide first: the value's listeners may open another list or destroy this one.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    for (Handle<GameObject>* h : {&list_, &blocker_})
        if (GameObject* go = h->get()) {
            // Inactive objects are skipped by the pointer's hit test, so the list and blocker stop
            // taking clicks here, whenever the destruction itself takes effect.
            go->SetActive(false);
            Destroy(go);
        }
    list_.reset();
    blocker_.reset();
    items_.clear();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// The list and blocker are children of the root canvas, not of this object, so they wouldn't go
// away with it.
void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsExpanded()) Hide();
    else Show();
}

}  // namespace vz::ui
