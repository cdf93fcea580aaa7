#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {

class Image;
class Text;
class RectTransform;

// A button that opens a list of options; picking one makes it the value. Setting the value from code
// runs onValueChanged when it changes (SetValueWithoutNotify does not).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        UiSpritePtr image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; nothing happens without options or when the value stays.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    UiEvent<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i);
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    // The open list: rows of itemHeight, at most listMaxHeight tall (then it scrolls).
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }
    float listMaxHeight() const { return listMaxHeight_; }
    void SetListMaxHeight(float h) { listMaxHeight_ = h; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's root (tests and tools); none while closed.
    GameObject* listObject() const { return list_.get(); }
    // The open list's row for option i.
    GameObject* listItem(int i) const;

    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int v, bool notify);
    void OnItemChosen(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
    Handle<Text> caption_;
    Handle<Image> captionImage_;
    float itemHeight_ = 28.0f;
    float listMaxHeight_ = 200.0f;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
    std::vector<Handle<GameObject>> items_;
};

}  // namespace vz::ui
