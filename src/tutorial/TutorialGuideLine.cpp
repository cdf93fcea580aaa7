/*
 * Builds and runs the dashed guide lines. Create makes a line, switched off, on an object of its
 * own; SetVisible shows or hides it, Scroll moves its texture, and Destroy removes it. Dashes
 * supplies one texture that its callers share.
 */
#include "tutorial/TutorialGuideLine.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"

namespace vz::game {

LineRenderer* TutorialGuideLine::Create(const std::string& name, const std::shared_ptr<Texture>& texture,
                                        float widthPixels, LineType type, std::vector<Vector3> points) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(LayerMask::NameToLayer("Default"));
    auto* line = go->AddComponent<LineRenderer>();
    line->SetSpace(LineSpace::World);
    line->SetLineType(type);
    line->SetWidth(widthPixels);
    line->SetTexture(texture);
    line->SetTextureScale(4.0f);
    line->SetColor(Color(0.0f, 0.0f, 0.0f, 0.3f));
    line->SetPoints(std::move(points));
    // Drawn only once its step shows.
    line->SetEnabled(false);
    return line;
}

void TutorialGuideLine::Scroll(LineRenderer& line) {
    // The offset runs back by two texture lengths a second, and fmod keeps it between -1 and 0, so
    // the value cast to float stays small: at 0.75 s, -1.5 becomes -0.5.
    line.SetTextureOffset(static_cast<float>(std::fmod(-2.0 * Time::realtimeSinceStartup(), 1.0)));
}

void TutorialGuideLine::SetVisible(LineRenderer* line, bool visible) {
    if (line) line->SetEnabled(visible);
}

std::shared_ptr<Texture> TutorialGuideLine::Dashes() {
    // Built on the first call and kept for the rest of the run, so later calls return the same
    // texture.
    static const std::shared_ptr<Texture2D> dashes = [] {
        // Square, so a dash and its gap are each two line widths long.
        auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32);
        // Columns 0 and 1 are opaque white and 2 and 3 fully transparent, which gives a dash and a
        // gap of equal length.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) t->SetPixel32(x, y, x < 2 ? Color32{255, 255, 255, 255} : Color32{255, 255, 255, 0});
        t->SetFilterMode(FilterMode::Point);
        t->Apply();
        return t;
    }();
    return dashes;
}

void TutorialGuideLine::Destroy(Handle<LineRenderer>& line) {
    // The whole object goes, since Create made it for this line alone. The handle is cleared in
    // any case, so a second call finds nothing to destroy.
    if (LineRenderer* l = line.get()) vz::Destroy(l->gameObject());
    line.reset();
}

}  // namespace vz::game
