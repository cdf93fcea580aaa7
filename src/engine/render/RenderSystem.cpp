/*
 * Drives a frame: picks a window, an off-screen context or no GL at startup, then in Render draws
 * the cameras into textures, adds the overlay, and copies the screen target to the window if there
 * is one. Impl holds the device, the screen target and the one collector and geometry buffer that
 * are refilled for successive draws. The current system also installs callbacks in Screen and
 * QualitySettings that point into it, so teardown must detach them before the window goes. Overlay
 * passes live in a static list that outlasts the instance.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/render/detail/EglContext.h"
#include "engine/render/detail/GlDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"

namespace vz {
namespace {

RenderSystem* g_current = nullptr;

struct OverlayEntry {
    int id;
    int order;
    RenderSystem::OverlayPass pass;
};

std::vector<OverlayEntry>& Overlays() {
    static std::vector<OverlayEntry> list;
    return list;
}

int ShadowSteps(ShadowResolution r) {
    switch (r) {
        case ShadowResolution::Low: return 8;
        case ShadowResolution::Medium: return 16;
        case ShadowResolution::High: return 32;
        case ShadowResolution::VeryHigh: return 64;
    }
    return 16;
}

// Soft is an alias of Soft2x2 and so gives 2. The return after the switch catches values outside
// the enum.
int ShadowRays(ShadowFilter f) {
    switch (f) {
        case ShadowFilter::Hard: return 1;
        case ShadowFilter::Soft2x2: return 2;
        case ShadowFilter::Soft3x3: return 3;
        case ShadowFilter::Soft4x4: return 4;
    }
    return 2;
}

}  // namespace

struct RenderSystem::Impl {
    RenderConfig config;
    RenderMode mode = RenderMode::Null;
    std::unique_ptr<Display> display;
    std::unique_ptr<detail::EglContext> egl;
    std::unique_ptr<detail::GlDevice> device;
    std::shared_ptr<RenderTexture> screen;
    detail::DrawCollector collector;
    detail::GeometryBuffer geometry;
    RenderStats stats;

    detail::PassUniforms Uniforms(const Matrix4x4& viewProjection, int w, int h) const {
        detail::PassUniforms u;
        u.viewProjection = viewProjection;
        u.time = Time::time();
        u.targetWidth = static_cast<float>(w);
        u.targetHeight = static_cast<float>(h);
        Color a = RenderSettings::ambientLight();
        u.ambient = {a.r, a.g, a.b};
        auto lights = Light::activeLights();
        u.lightCount = static_cast<int>(lights.size());
        for (int i = 0; i < u.lightCount; ++i) {
            u.lightDirection[i] = lights[i]->direction().normalized();
            Color c = lights[i]->color() * lights[i]->intensity();
            u.lightColor[i] = {c.r, c.g, c.b};
        }
        return u;
    }

    void DrawCamera(Camera& cam, RenderStats& st) {
        RenderTexture& target = cam.targetTexture() ? *cam.targetTexture() : *screen;
        Rect pr = cam.pixelRect();
        // Rounds the edges, not the size, so neighbouring viewports meet: a 100-pixel row split at
        // 33.3 gives widths 33 and 67, with no gap or overlap.
        int x = Mathf::RoundToInt(pr.x), y = Mathf::RoundToInt(pr.y);
        int w = Mathf::RoundToInt(pr.x + pr.width) - x, h = Mathf::RoundToInt(pr.y + pr.height) - y;
        if (w <= 0 || h <= 0) return;
        device->BeginPass(target, x, y, w, h);
        switch (cam.clearFlags()) {
            case CameraClearFlags::SolidColor: device->Clear(true, cam.backgroundColor(), true); break;
            case CameraClearFlags::Depth: device->Clear(false, {}, true); break;
            case CameraClearFlags::Nothing: break;
        }
        detail::ViewInfo view = cam.viewInfo();
        collector.Begin(view);
        for (Renderer* r : Renderer::all()) {
            if (!r->isActiveAndEnabled()) continue;
            int layer = r->gameObject()->layer();
            // The mask has one bit per layer, so layer 5 tests the value 32. Layers outside 0..31
            // have no bit; they skip the test and are drawn.
            if (layer >= 0 && layer < 32 && !(view.cullingMask & (1 << layer))) continue;
            r->CollectDraws(collector);
        }
        // Build sets opaque to the index that splits the batches. The effects run between the two
        // parts, so they work on the opaque picture and leave the transparent draws undarkened.
        size_t opaque = 0;
        collector.Build(geometry, opaque);
        device->Upload(geometry);
        detail::PassUniforms u = Uniforms(view.viewProjection, w, h);
        device->Draw(geometry, 0, opaque, u, st);
        ApplyEffects(target, x, y, w, h, view, st);
        device->Draw(geometry, opaque, geometry.batches.size(), u, st);
        ++st.cameras;
        st.batches += static_cast<int>(geometry.batches.size());
        st.items += static_cast<int>(collector.itemCount());
    }

    void ApplyEffects(RenderTexture& target, int x, int y, int w, int h, const detail::ViewInfo& view,
                      RenderStats& st) {
        const ShadowSettings& sh = RenderSettings::shadows();
        const AmbientOcclusionSettings& ao = RenderSettings::ambientOcclusion();
        detail::EffectUniforms e;
        if (sh.enabled) {
            // The first active light that casts shadows is used and the rest are ignored. The view
            // matrix turns its direction into the camera's space.
            for (Light* l : Light::activeLights())
                if (l->shadows()) {
                    e.shadowSteps = ShadowSteps(sh.resolution);
                    e.lightDirectionView = view.view.MultiplyVector(l->direction().normalized());
                    break;
                }
            e.shadowRays = ShadowRays(sh.filter);
            e.shadowStrength = Mathf::Clamp01(sh.strength);
            e.shadowDistance = std::max(0.01f, sh.maxDistance);
        }
        if (ao.enabled) {
            e.aoIntensity = Mathf::Clamp01(ao.intensity);
            // The radius is given for 720 rows: 6 becomes 9 in a viewport 1080 rows high. In a
            // viewport of 90 rows it would be 0.75, which is raised to 1.
            e.aoRadius = std::max(1.0f, ao.radius * static_cast<float>(h) / 720.0f);
        }
        if (e.shadowSteps == 0 && e.aoIntensity <= 0.0f) return;
        e.projection = view.projection;
        device->ApplyEffects(target, x, y, w, h, e, st);
        // Binds the camera's rectangle again for the transparent draws that DrawCamera issues
        // next.
        device->BeginPass(target, x, y, w, h);
    }

    void DrawOverlay(RenderStats& st) {
        const int w = screen->width(), h = screen->height();
        geometry.Clear();
        // Without a device the pass gets no geometry to fill, yet the overlay callbacks below are
        // still called.
        ScreenPass pass(w, h, device ? &geometry : nullptr);
        if (device) {
            std::vector<LineRenderer*> lines;
            for (Renderer* r : Renderer::all())
                if (auto* l = dynamic_cast<LineRenderer*>(r);
                    l && l->space() == LineSpace::Screen && l->isActiveAndEnabled())
                    lines.push_back(l);
            // Lines sort by layer, then by order; the stable sort keeps ties in the order of
            // Renderer::all().
            std::stable_sort(lines.begin(), lines.end(), [](LineRenderer* a, LineRenderer* b) {
                return a->sortingLayer() != b->sortingLayer() ? a->sortingLayer() < b->sortingLayer()
                                                              : a->sortingOrder() < b->sortingOrder();
            });
            for (LineRenderer* l : lines) l->DrawScreen(pass);
        }
        // Works on a copy, so a callback may add or remove passes without invalidating this loop.
        // A pass removed by an earlier one still runs this time.
        auto passes = Overlays();
        std::stable_sort(passes.begin(), passes.end(),
                         [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
        for (auto& p : passes)
            if (p.pass) p.pass(pass);
        if (!device) return;
        device->BeginPass(*screen, 0, 0, w, h);
        device->Upload(geometry);
        device->Draw(geometry, 0, geometry.batches.size(), Uniforms(Matrix4x4::identity(), w, h), st);
        st.batches += static_cast<int>(geometry.batches.size());
    }
};

RenderSystem::RenderSystem(const RenderConfig& config) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.config = config;
    m.config.width = Mathf::Clamp(config.width, 16, RenderTexture::kMaxSize);
    m.config.height = Mathf::Clamp(config.height, 16, RenderTexture::kMaxSize);
    // A second system gets a screen target and joins the main loop, but it has no device and does
    // not become current, so it leaves the first one's callbacks alone.
    if (g_current) {
        Log::Error("A render system is running already; this one draws nothing");
    } else {
        std::string error;
        if (config.mode == RenderMode::Windowed) {
            m.display = Display::Open(config.title, m.config.width, m.config.height);
            if (m.display) m.mode = RenderMode::Windowed;
        } else if (config.mode == RenderMode::Headless) {
            m.egl = detail::EglContext::Create(error);
            if (m.egl) m.mode = RenderMode::Headless;
            else Log::Warning("No OpenGL for off-screen rendering ({}); running without pixels", error);
        }
        // A failed Init undoes the start, device before context and window, so a display is never
        // left without a device.
        if (m.mode != RenderMode::Null) {
            m.device = std::make_unique<detail::GlDevice>();
            if (!m.device->Init(error)) {
                Log::Warning("OpenGL unusable ({}); running without pixels", error);
                m.device.reset();
                m.egl.reset();
                m.display.reset();
                m.mode = RenderMode::Null;
            }
        }
        g_current = this;
    }
    int w = m.config.width, h = m.config.height;
    // The drawable size can differ from the requested window size, for example on high-density
    // screens, so the frame takes its size from the window.
    if (m.display) m.display->GetDrawableSize(w, h);
    m.screen = std::make_shared<RenderTexture>(w, h);
    Screen::SetSize(w, h);
    if (g_current == this) {
        Screen::ModeBackend modes;
        if (m.display) {
            // The callbacks keep a raw pointer to the display; the destructor clears them before
            // it destroys the window.
            Display* d = m.display.get();
            modes.list = [d] { return d->ListModes(); };
            modes.apply = [d](int width, int height, bool fullScreen) { d->SetMode(width, height, fullScreen); };
            QualitySettings::SetVSyncBackend([d](int count) { d->SetSwapInterval(count); });
        } else {
            modes.apply = [this](int width, int height, bool) { Resize(width, height); };
        }
        Screen::SetModeBackend(std::move(modes));
    }
    MainLoop::Instance().AddSystem(this);
}

RenderSystem::~RenderSystem() {
    // Leaves the loop first, so that Render is not called on a half-destroyed system.
    MainLoop::Instance().RemoveSystem(this);
    Impl& m = *impl_;
    // GL objects go before the device, the device before its context.
    m.screen.reset();
    m.device.reset();
    m.egl.reset();
    // A system that was refused at startup must not clear the callbacks of the current one.
    if (g_current == this) {
        Screen::SetModeBackend({});
        QualitySettings::SetVSyncBackend({});
    }
    m.display.reset();
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::current() { return g_current; }

RenderMode RenderSystem::mode() const { return impl_->mode; }
Display* RenderSystem::display() const { return impl_->display.get(); }
int RenderSystem::width() const { return impl_->screen->width(); }
int RenderSystem::height() const { return impl_->screen->height(); }
const std::shared_ptr<RenderTexture>& RenderSystem::screenTarget() const { return impl_->screen; }
const RenderStats& RenderSystem::lastFrameStats() const { return impl_->stats; }

void RenderSystem::Resize(int width, int height) {
    if (impl_->display) return;
    width = Mathf::Clamp(width, 16, RenderTexture::kMaxSize);
    height = Mathf::Clamp(height, 16, RenderTexture::kMaxSize);
    impl_->screen->Resize(width, height);
    Screen::SetSize(width, height);
}

void RenderSystem::Render() {
    Impl& m = *impl_;
    if (m.display) {
        int w = 0, h = 0;
        m.display->GetDrawableSize(w, h);
        // A window can report a zero size, as when minimised; the old frame size is kept then.
        if (w > 0 && h > 0 && (w != m.screen->width() || h != m.screen->height())) {
            m.screen->Resize(w, h);
            Screen::SetSize(w, h);
        }
    }
    RenderStats st;
    if (m.device) {
        // Clears the whole target first, so parts that no camera viewport covers show black and
        // not the previous frame.
        m.device->BeginPass(*m.screen, 0, 0, m.screen->width(), m.screen->height());
        m.device->Clear(true, Color::black(), true);
        // A copy, so the reordering below does not touch the camera list itself; the stable
        // partition keeps the order within both groups.
        auto cameras = Camera::allCameras();
        // Cameras drawing into textures go first, so the screen's cameras can show their pictures.
        std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture() != nullptr; });
        for (Camera* c : cameras) m.DrawCamera(*c, st);
    }
    m.DrawOverlay(st);
    if (m.device) m.device->CheckErrors("the frame");
    if (m.display) {
        int w = 0, h = 0;
        m.display->GetDrawableSize(w, h);
        // The constructor keeps a display solely together with a device, so no null check is
        // needed.
        m.device->BlitToWindow(*m.screen, w, h);
        m.display->Present();
    }
    // Published at the end, so an overlay pass reading lastFrameStats() sees the previous frame's
    // numbers.
    m.stats = st;
}

void RenderSystem::OnEngineReset() { RenderSettings::Reset(); }

// The counts go into a local that is dropped, so lastFrameStats() still describes the last full
// frame.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!impl_->device) return;
    RenderStats st;
    impl_->DrawCamera(camera, st);
}

std::vector<Color32> RenderSystem::ReadScreenPixels() const {
    if (!impl_->device) return {};
    return impl_->device->ReadPixels(*impl_->screen);
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreen() const {
    if (!impl_->device) return nullptr;
    auto tex = std::make_shared<Texture2D>(impl_->screen->width(), impl_->screen->height(), TextureFormat::RGBA32);
    tex->SetPixels32(ReadScreenPixels());
    tex->Apply();
    return tex;
}

void RenderSystem::WaitForGpu() {
    if (impl_->device) impl_->device->Finish();
}

int RenderSystem::AddOverlayPass(OverlayPass pass, int order) {
    static int nextId = 1;
    // Ids start at 1 and count up, so 0 can stand for no pass; removing an unknown id does
    // nothing.
    int id = nextId++;
    Overlays().push_back({id, order, std::move(pass)});
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    auto& list = Overlays();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const OverlayEntry& e) { return e.id == id; }), list.end());
}

}  // namespace vz
