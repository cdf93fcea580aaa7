/*
 * Builds a picture element and sizes it through its LayoutElement, so the column around it
 * reserves the height SetImage works out.
 */
#include "tutorial/VuzazevManualImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/ManualText.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualImage* VuzazevManualImage::Create(RectTransform* parent) {
    RectTransform* rt = RectTransform::Create("Image", parent);
    Image* picture = rt->gameObject()->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    rt->gameObject()->AddComponent<LayoutElement>();
    return rt->gameObject()->AddComponent<VuzazevManualImage>();
}

void VuzazevManualImage::SetImage(UiSpritePtr s, float maxWidth) {
    Image* picture = GetComponent<Image>();
    // With maxWidth 920, a 1840 by 600 picture gets 300, and a 200 by 40 one gets 64.
    preferredHeight_ = s ? ManualText::PreferredImageHeight(s->size.x, s->size.y, maxWidth) : 64.0f;
    if (auto* size = GetComponent<LayoutElement>()) {
        size->SetPreferredHeight(preferredHeight_);
        size->SetMinHeight(preferredHeight_);
    }
    if (!picture) return;
    // Tested before the next line moves s away.
    picture->SetEnabled(s != nullptr);
    picture->SetSprite(std::move(s));
}

}  // namespace vz::game
