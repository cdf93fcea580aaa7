/*
 * Puts a heading and a body text into one group and keeps handles to both, through which SetText
 * fills them and SetCentred aligns them.
 */
#include "tutorial/VuzazevManualParagraph.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/ManualLook.h"

namespace vz::game {

using namespace vz::ui;

VuzazevManualParagraph* VuzazevManualParagraph::Create(RectTransform* parent) {
    RectTransform* root = ManualLook::CreateGroup(parent, "Paragraph", true, 6.0f);
    auto* p = root->gameObject()->AddComponent<VuzazevManualParagraph>();
    p->header = ManualLook::CreateText(root, "Header", ManualLook::kHeadingSize, true);
    p->body = ManualLook::CreateText(root, "Body", ManualLook::kBodySize, false);
    return p;
}

void VuzazevManualParagraph::SetText(const std::string& h, const std::string& b) {
    // A hidden heading takes no room in the group, so a paragraph without one starts with its
    // body.
    ManualLook::ShowText(header.get(), h);
    ManualLook::ShowText(body.get(), b);
}

void VuzazevManualParagraph::SetCentred() {
    if (header) header->SetAlignment(TextAnchor::UpperCenter);
    if (body) body->SetAlignment(TextAnchor::UpperCenter);
}

}  // namespace vz::game
