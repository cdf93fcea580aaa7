/*
 * Builds a row with a picture of fixed width on the left and a column of heading and body on the
 * right. Create sets the widths once, while SetText fills in the texts and derives the picture's
 * height from its proportions. Without a picture the texts have the row to themselves.
 */
#include "tutorial/VuzazevManualParagraphImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/ManualLook.h"
#include "tutorial/ManualText.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualParagraphImage* VuzazevManualParagraphImage::Create(RectTransform* parent) {
    RectTransform* root = ManualLook::CreateGroup(parent, "Paragraph Image", false, 16.0f);
    auto* p = root->gameObject()->AddComponent<VuzazevManualParagraphImage>();
    RectTransform* pictureRt = RectTransform::Create("Image", root);
    Image* picture = pictureRt->gameObject()->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    auto* pictureSize = pictureRt->gameObject()->AddComponent<LayoutElement>();
    pictureSize->SetPreferredWidth(kPictureWidth);
    pictureSize->SetMinWidth(kPictureWidth);
    // Preferred and minimum width are both 280 and nothing stretches, so the text column, with its
    // flexible width of 1, takes all the space left over.
    pictureSize->SetFlexibleWidth(0.0f);
    p->image = picture;
    RectTransform* column = ManualLook::CreateGroup(root, "Texts", true, 6.0f);
    column->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1.0f);
    p->header = ManualLook::CreateText(column, "Header", ManualLook::kHeadingSize, true);
    p->body = ManualLook::CreateText(column, "Body", ManualLook::kBodySize, false);
    return p;
}

void VuzazevManualParagraphImage::SetText(const std::string& h, const std::string& b, UiSpritePtr s) {
    ManualLook::ShowText(header.get(), h);
    ManualLook::ShowText(body.get(), b);
    if (Image* picture = image.get()) {
        picture->gameObject()->SetActive(s != nullptr);
        if (s) {
            auto* size = picture->GetComponent<LayoutElement>();
            // A 560 by 400 picture is halved to fit 280 and gets a height of 200.
            size->SetPreferredHeight(ManualText::PreferredImageHeight(s->size.x, s->size.y, kPictureWidth));
        }
        // Comes last because the lines above still read s.
        picture->SetSprite(std::move(s));
    }
}

}  // namespace vz::game
