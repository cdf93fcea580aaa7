/*
 * Connects the interface to the renderer. Install adds a begin-frame hook that copies the screen's
 * size and dpi and keeps the font metrics at the canvas scale, and an overlay pass that replays
 * the last draw list. Fonts are shared between measuring and drawing through one cache, and both
 * round sizes with PixelSize, so measured text matches drawn text. The rest wraps scene cameras
 * and sprites in the interface's own types.
 */
#include "engine/ui/UiRenderBridge.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace vz::ui {
namespace {

FontStyle ToFontStyle(UiFontStyle s) {
    switch (s) {
    case UiFontStyle::Bold: return FontStyle::Bold;
    case UiFontStyle::Italic: return FontStyle::Italic;
    case UiFontStyle::BoldItalic: return FontStyle::BoldItalic;
    default: return FontStyle::Normal;
    }
}

int PixelSize(float size) {
    // Rounds to whole pixels and keeps the result between 1 and the font limit: 0.3 rounds to 0
    // and becomes 1.
    int px = static_cast<int>(std::nearbyint(size));
    return px < 1 ? 1 : (px > Font::kMaxPixelSize ? Font::kMaxPixelSize : px);
}

// Each name is loaded once and kept for the life of the process. The returned reference stays
// valid, because inserting into a map does not move its other elements.
const std::shared_ptr<Font>& FontFor(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    auto it = fonts.find(name);
    if (it == fonts.end()) it = fonts.emplace(name, name.empty() ? Font::Default() : Font::Load(name)).first;
    return it->second;
}

// Measures at the pixel size the text will be drawn at (canvas units times the canvas scale), so
// wrapping and alignment match the glyphs on screen.
class RendererFontMetrics : public UiFontMetrics {
public:
    // A scale of zero or less becomes 1, since the measurements are divided by it.
    explicit RendererFontMetrics(float scale) : scale_(scale > 0.0f ? scale : 1.0f) {}
    float Advance(std::string_view utf8, float size, UiFontStyle style) const override {
        // Measures in pixels and converts back to canvas units: size 14 at scale 1.5 is measured
        // at 21 pixels, and a width of 42 pixels is returned as 28.
        return FontFor("")->MeasureWidth(utf8, PixelSize(size * scale_), ToFontStyle(style)) / scale_;
    }
    float LineHeight(float size) const override { return FontFor("")->Metrics(PixelSize(size * scale_)).lineHeight / scale_; }
    float Ascent(float size) const override { return FontFor("")->Metrics(PixelSize(size * scale_)).ascent / scale_; }
    float scale() const { return scale_; }

private:
    float scale_;
};

struct State {
    bool installed = false;
    int hook = 0;
    int overlay = 0;
    // Zero differs from the default scale of 1, so the first FollowScreen installs metrics even
    // when nothing is scaled.
    float metricsScale = 0.0f;
};
State& S() {
    static State s;
    return s;
}

void FollowScreen() {
    // Compared before SetSize overwrites the old size.
    bool resized = UiScreen::width() != Screen::width() || UiScreen::height() != Screen::height();
    UiScreen::SetSize(Screen::width(), Screen::height());
    UiScreen::SetDpi(Screen::dpi());
    float scale = 1.0f;
    // With several overlay canvases the last one in the list decides the scale; with none it stays
    // 1.
    for (Canvas* c : Canvas::RootCanvases())
        if (c->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) scale = c->scaleFactor();
    // Replacing the metrics makes laid-out text stale, so it is done only when the scale changes,
    // and the layout then runs again.
    if (scale != S().metricsScale) {
        S().metricsScale = scale;
        UiFontMetrics::SetCurrent(std::make_shared<RendererFontMetrics>(scale));
        resized = true;
    }
    // The frame's layout ran before this hook; the pointer must meet the new one.
    if (resized) UiSystem::Instance().UpdateLayout();
}

// Holds the camera by handle and copes with it being gone: world x and y then count as pixels, and
// rays run straight along z through the same point, so both directions still agree.
class CameraAdapter : public UiCamera {
public:
    explicit CameraAdapter(Camera* c) : camera_(c) {}
    Vector2 WorldToScreenPoint(Vector3 world) const override {
        Camera* c = camera_.get();
        return c ? c->WorldToScreenPoint(world).xy() : world.xy();
    }
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const override {
        Camera* c = camera_.get();
        if (!c) {
            origin = {screen.x, screen.y, -100000.0f};
            direction = {0.0f, 0.0f, 1.0f};
            return;
        }
        Ray r = c->ScreenPointToRay({screen.x, screen.y, 0.0f});
        origin = r.origin;
        direction = r.direction;
    }

private:
    Handle<Camera> camera_;
};

Color32 To32(Color c) { return Texture2D::ToColor32(c); }

}  // namespace

void UiRenderBridge::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    // Run once by hand, so size and metrics are right before the first frame hook.
    FollowScreen();
    s.hook = UiSystem::Instance().AddBeginFrameHook(FollowScreen);
    // Late among overlay passes: the interface covers debug drawing.
    s.overlay = RenderSystem::AddOverlayPass([](ScreenPass& pass) { Draw(UiSystem::Instance().lastDrawList(), pass); }, 100);
    // Without pixels the overlay pass draws nothing: the interface need not make its list.
    UiSystem::Instance().SetDrawListWanted([] {
        const RenderSystem* renderer = RenderSystem::current();
        // With no current renderer the list is still made; it is skipped only when a renderer
        // exists and has no pixels.
        return !renderer || renderer->hasPixels();
    });
}

void UiRenderBridge::Uninstall() {
    State& s = S();
    if (!s.installed) return;
    UiSystem::Instance().RemoveBeginFrameHook(s.hook);
    RenderSystem::RemoveOverlayPass(s.overlay);
    UiSystem::Instance().SetDrawListWanted(nullptr);
    UiFontMetrics::SetCurrent(nullptr);
    // Clears the remembered scale too, so a later Install sets the renderer's metrics again.
    s = State{};
}

bool UiRenderBridge::installed() { return S().installed; }

void UiRenderBridge::Draw(const UiDrawList& list, ScreenPass& pass) {
    bool clipped = false;
    Rect clip;
    std::vector<ScreenVertex> verts;
    std::vector<uint32_t> idx;
    for (const UiDrawCommand& c : list.commands()) {
        // Touches the pass only when the clip changes, so neighbouring commands with the same clip
        // share one push. The list's clips are already intersected, so the old one is popped first
        // and at most one is active.
        if (c.clipped != clipped || (c.clipped && !(c.clip == clip))) {
            if (clipped) pass.PopClipRect();
            clipped = c.clipped;
            clip = c.clip;
            if (clipped) pass.PushClipRect(clip);
        }
        if (c.kind == UiDrawCommand::Kind::Text) {
            TextStyle style;
            style.font = FontFor(c.font);
            style.size = PixelSize(c.fontSize);
            style.color = c.color;
            style.style = ToFontStyle(c.style);
            pass.DrawText(c.text, c.origin, style);
            continue;
        }
        // The command's vertices, renumbered from zero.
        verts.clear();
        idx.clear();
        // Gives each shared index a local number on first sight: 4, 5, 6, 4, 6, 7 becomes 0, 1, 2,
        // 0, 2, 3 with four vertices copied, not six.
        std::map<uint32_t, uint32_t> remap;
        for (uint32_t k = 0; k < c.indexCount; ++k) {
            uint32_t global = list.indices()[c.firstIndex + k];
            // The current vertex count is the next free number; an index seen before keeps the
            // number it has.
            auto [it, fresh] = remap.try_emplace(global, static_cast<uint32_t>(verts.size()));
            if (fresh) {
                const UiVertex& v = list.vertices()[global];
                verts.push_back({v.position, v.uv, To32(v.color)});
            }
            idx.push_back(it->second);
        }
        pass.DrawTriangles(verts, idx, c.texture.get());
    }
    // Leaves the pass without a clip of ours for whatever draws next.
    if (clipped) pass.PopClipRect();
}

UiSpritePtr UiRenderBridge::FromSprite(const std::shared_ptr<Sprite>& sprite) { return FromSprite(sprite.get()); }

UiSpritePtr UiRenderBridge::FromSprite(const Sprite* sprite) {
    if (!sprite) return nullptr;
    auto s = std::make_shared<UiSprite>();
    s->name = sprite->name();
    s->texture = sprite->texture();
    Rect r = sprite->rect();
    const Texture* t = s->texture.get();
    if (t && t->width() > 0 && t->height() > 0) {
        // An empty rect stands for the whole texture.
        if (r.width <= 0.0f || r.height <= 0.0f) r = Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height()));
        // Pixels to texture fractions: a 64 by 32 rect at x 64, y 0 in a 256 by 128 texture gives
        // x 0.25, y 0 and a size of 0.25 by 0.25. Without a usable texture the uv keeps its
        // default.
        s->uv = Rect(r.x / t->width(), r.y / t->height(), r.width / t->width(), r.height / t->height());
    }
    s->size = r.size();
    return s;
}

std::shared_ptr<UiCamera> UiRenderBridge::CameraFor(Camera* camera) { return std::make_shared<CameraAdapter>(camera); }

// A camera already set on the canvas is kept, and without a main camera nothing changes, so a
// later call can still supply one.
void UiRenderBridge::UseMainCamera(Canvas* canvas) {
    if (canvas && !canvas->worldCamera())
        if (Camera* camera = Camera::main()) canvas->SetWorldCamera(CameraFor(camera));
}

}  // namespace vz::ui
