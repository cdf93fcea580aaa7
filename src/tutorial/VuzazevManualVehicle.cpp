/*
 * Builds one cell of the vehicle grid and fills it with a picture, a name and a weight. Create
 * divides the cell by anchors, so the three parts scale with whatever size the grid gives it. Set
 * may be called again to replace all three.
 */
#include "tutorial/VuzazevManualVehicle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/ManualLook.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualVehicle* VuzazevManualVehicle::Create(RectTransform* parent) {
    // A grid cell: the picture over two lines of text, placed by hand inside the cell.
    RectTransform* cell = RectTransform::Create("Vehicle", parent);
    auto* v = cell->gameObject()->AddComponent<VuzazevManualVehicle>();
    RectTransform* pictureRt = RectTransform::Create("Image", cell);
    // The picture takes the top 62 percent, the name the next 20 and the weight the last 18. In
    // the panel's cells of 136 by 120 the margins leave the picture about 128 by 70.
    pictureRt->SetAnchors({0.0f, 0.38f}, {1.0f, 1.0f});
    pictureRt->SetOffsetMin({4.0f, 0.0f});
    pictureRt->SetOffsetMax({-4.0f, -4.0f});
    Image* picture = pictureRt->gameObject()->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    v->image = picture;
    Text* name = ManualLook::CreateText(cell, "Name", 15, true);
    name->rectTransform()->SetAnchors({0.0f, 0.18f}, {1.0f, 0.38f});
    name->rectTransform()->SetOffsetMin({0.0f, 0.0f});
    name->rectTransform()->SetOffsetMax({0.0f, 0.0f});
    name->SetAlignment(TextAnchor::MiddleCenter);
    v->displayName = name;
    Text* w = ManualLook::CreateText(cell, "Weight", 14, false);
    w->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.18f});
    w->rectTransform()->SetOffsetMin({0.0f, 0.0f});
    w->rectTransform()->SetOffsetMax({0.0f, 0.0f});
    w->SetAlignment(TextAnchor::MiddleCenter);
    w->SetColor({0.75f, 0.78f, 0.84f, 1.0f});
    v->weight = w;
    return v;
}

void VuzazevManualVehicle::Set(UiSpritePtr s, const std::string& n, const std::string& w) {
    if (Image* picture = image.get()) {
        // Hiding the picture does not move the texts, as their anchors depend on the cell alone.
        picture->gameObject()->SetActive(s != nullptr);
        picture->SetSprite(std::move(s));
    }
    if (Text* t = displayName.get()) t->SetText(n);
    // The unit is added here, so callers pass the weight without it: "12" is shown as "12Pg".
    if (Text* t = weight.get()) t->SetText(w + "Pg");
}

}  // namespace vz::game
