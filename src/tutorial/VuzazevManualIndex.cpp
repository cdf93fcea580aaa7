/*
 * Builds one clickable row of the chapter index and reports clicks to the panel above it. The
 * panel creates the row, then gives it a title and the chapter's position; a click hands that
 * position back through SelectChapter. The row changes only its own colour, while clearing the
 * other rows' marks is left to the panel.
 */
#include "tutorial/VuzazevManualIndex.h"

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/ManualLook.h"
#include "tutorial/VuzazevManualPanel.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualIndex* VuzazevManualIndex::Create(RectTransform* parent) {
    RectTransform* root = RectTransform::Create("Index Entry", parent);
    auto* size = root->gameObject()->AddComponent<LayoutElement>();
    size->SetPreferredHeight(40.0f);
    // The minimum equals the preferred height, so a crowded column cannot squash the row.
    size->SetMinHeight(40.0f);
    auto* entry = root->gameObject()->AddComponent<VuzazevManualIndex>();
    Text* label = ManualLook::CreateText(root, "Text", 18, true);
    label->rectTransform()->Stretch(12.0f, 2.0f, 8.0f, 2.0f);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetVerticalOverflow(Text::VerticalWrap::Truncate);
    // Long titles shrink to one line rather than lose their end.
    label->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    label->SetResizeTextForBestFit(true, 12, 18);
    label->SetSupportRichText(false);
    entry->textObject = label;
    RectTransform* divRt = RectTransform::Create("Div", root);
    // Anchored to the bottom edge: the offsets 0 and 1 make a line one unit high, inset by 8 at
    // each side.
    divRt->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    divRt->SetOffsetMin({8.0f, 0.0f});
    divRt->SetOffsetMax({-8.0f, 1.0f});
    divRt->gameObject()->AddComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.18f});
    entry->div = divRt->gameObject();
    // The whole row takes the click; its hit area is a clear image.
    Image* hit = root->gameObject()->AddComponent<Image>();
    hit->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* button = root->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(hit);
    // The listener holds entry as a raw pointer; both the button and the entry live on the same
    // object.
    button->onClick().AddListener([entry] { entry->Click(); });
    return entry;
}

void VuzazevManualIndex::SetChapter(const std::string& title, int32_t index) {
    chapterIndex = index;
    if (Text* t = textObject.get()) t->SetText(title);
}

void VuzazevManualIndex::SetSelected(bool value) {
    if (Text* t = textObject.get()) t->SetColor(value ? Utilities::HexToColor(kSelectedColor) : Color(1, 1, 1, 1));
}

void VuzazevManualIndex::ShowDiv(bool val) {
    if (GameObject* d = div.get()) d->SetActive(val);
}

void VuzazevManualIndex::Click() {
    if (auto* panel = GetComponentInParent<VuzazevManualPanel>(true)) panel->SelectChapter(chapterIndex);
    // Has to follow SelectChapter, which turns every entry white; the other way round, the clicked
    // row would lose its mark.
    SetSelected(true);
}

}  // namespace vz::game
