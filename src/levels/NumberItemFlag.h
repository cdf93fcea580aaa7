#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
namespace ui {
class Text;
}
}  // namespace vz

namespace vz::game {

// The letter and number badge of flags, checkpoints and events: an image with a text child, in the
// colours of the building view, the inverted scheme or the sandbox.
class NumberItemFlag : public Component {
public:
    Handle<ui::Text> text;
    // Set on the template; no operation uses them.
    std::string buildFont;
    std::string sandboxFont;
    bool invertColors = false;
    bool sandboxMode = false;

    void Start() override { Repaint(); }
    void SetColorScheme(bool inverse);
    void SetSandboxMode(bool value);
    // The text of the first text component under the badge.
    std::string GetText() const;
    // Takes every "#" out of the text, then ends it with one when value is true (checkpoints that
    // must be taken in order).
    void SetForOrdererCheckpoints(bool value);

private:
    void Repaint();
};

}  // namespace vz::game
