/*
 * Builds a text that is its own button: the label is the button's target graphic, and a click
 * opens the address last given to SetUrl.
 */
#include "tutorial/VuzazevManualLink.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/ManualLook.h"
#include "tutorial/ManualText.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualLink* VuzazevManualLink::Create(RectTransform* parent) {
    Text* text = ManualLook::CreateText(parent, "Link", ManualLook::kBodySize, true);
    text->SetColor(ManualLook::LinkColor());
    // Addresses are shown as written, never read as mark-up.
    text->SetSupportRichText(false);
    auto* link = text->gameObject()->AddComponent<VuzazevManualLink>();
    link->label = text;
    auto* button = text->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(text);
    button->onClick().AddListener([link] { link->Click(); });
    return link;
}

void VuzazevManualLink::SetUrl(const std::string& u) {
    url = u;
    if (Text* t = label.get()) t->SetText(ManualText::LinkDisplay(u));
}

// Opens the kept url and not the label's text, which has lost any "mailto:" and with it the scheme
// the system needs to pick a handler.
bool VuzazevManualLink::Click() { return Platform::OpenURL(url); }

}  // namespace vz::game
