/*
 * Stores the two colour flags and derives the badge's look from them in Repaint, which each setter
 * calls after its change. Repaint also reads the label's text, so text changed directly through
 * the handle affects the image only at the next repaint.
 */
#include "levels/NumberItemFlag.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vz::game {

void NumberItemFlag::SetColorScheme(bool inverse) {
    invertColors = inverse;
    Repaint();
}

void NumberItemFlag::SetSandboxMode(bool value) {
    sandboxMode = value;
    Repaint();
}

std::string NumberItemFlag::GetText() const {
    auto* t = gameObject()->GetComponentInChildren<ui::Text>(true);
    return t ? t->text() : std::string();
}

void NumberItemFlag::SetForOrdererCheckpoints(bool value) {
    ui::Text* t = text.get();
    if (!t) return;
    std::string s = t->text();
    // Removing old marks first makes repeated calls harmless: "3#" becomes "3" and then "3#"
    // again, not "3##".
    s.erase(std::remove(s.begin(), s.end(), '#'), s.end());
    if (value) s += '#';
    t->SetText(s);
    // Must follow SetText, since an empty or newly filled text decides whether the image shows.
    Repaint();
}

void NumberItemFlag::Repaint() {
    Color image, label;
    // Sandbox mode wins over the inverted scheme; its image has alpha 0, so only the label is
    // seen.
    if (sandboxMode) {
        image = {0.2f, 0.2f, 0.2f, 0.0f};
        label = {0.95f, 0.95f, 0.95f, 1.0f};
    } else if (invertColors) {
        image = {0.2f, 0.2f, 0.2f, 0.4f};
        label = {1.0f, 1.0f, 1.0f, 1.0f};
    } else {
        image = {1.0f, 1.0f, 1.0f, 0.4f};
        label = {0.2f, 0.2f, 0.2f, 1.0f};
    }
    ui::Text* t = text.get();
    if (auto* img = GetComponent<ui::Image>()) {
        img->SetColor(image);
        // The start group's events have no letters: an empty box over their vehicle and flag would
        // read as a missing label.
        img->SetEnabled(!t || !t->text().empty());
    }
    if (t) t->SetColor(label);
}

}  // namespace vz::game
