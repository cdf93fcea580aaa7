/*
 * Builds the labels, layout groups and picture sprites that the manual's elements are put together
 * from. The builders attach a new object under the given parent and return a plain pointer to it,
 * while a picture comes back as a shared sprite. Nothing is remembered here between calls.
 */
#include "tutorial/ManualLook.h"

#include "core/GameResources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vz::game {

using namespace vz::ui;

Color ManualLook::TextColor() { return {0.93f, 0.94f, 0.96f, 1.0f}; }
Color ManualLook::LinkColor() { return {0.45f, 0.72f, 1.0f, 1.0f}; }

Text* ManualLook::CreateText(RectTransform* parent, const std::string& name, int size, bool bold) {
    RectTransform* rt = RectTransform::Create(name, parent);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetFontStyle(bold ? UiFontStyle::Bold : UiFontStyle::Normal);
    t->SetColor(TextColor());
    // Wrapping across and overflowing downwards lets a long text break at the label's width and
    // run on past its height instead of being cut.
    t->SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
    t->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    t->SetLineSpacing(1.1f);
    return t;
}

void ManualLook::ShowText(Text* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    // Set on each call, so a label hidden by an empty text returns with the next non-empty one.
    text->gameObject()->SetActive(!value.empty());
}

RectTransform* ManualLook::CreateGroup(RectTransform* parent, const std::string& name, bool vertical, float spacing) {
    RectTransform* rt = RectTransform::Create(name, parent);
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical) {
        group = rt->gameObject()->AddComponent<VerticalLayoutGroup>();
    } else {
        group = rt->gameObject()->AddComponent<HorizontalLayoutGroup>();
    }
    group->SetSpacing(spacing);
    group->SetChildForceExpandHeight(false);
    // Only a column stretches its children over spare width.
    group->SetChildForceExpandWidth(vertical);
    group->SetChildControlHeight(true);
    group->SetChildControlWidth(true);
    return rt;
}

UiSpritePtr ManualLook::LoadPicture(const std::string& resource) {
    std::shared_ptr<Texture2D> texture = GameResources::LoadTextureIfPresent(resource);
    // A texture without area counts as missing, so a returned sprite has a size above zero both
    // ways.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto sprite = std::make_shared<UiSprite>();
    sprite->name = resource;
    sprite->texture = texture;
    sprite->size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return sprite;
}

}  // namespace vz::game
