/*
 * Works out camera poses from the level bounds and the screen shape, and moves the main camera to
 * them. The mode switches mark the world as animating, choose a pose and pass it to
 * PerformCameraMovement, which tweens size, position and rotation side by side and then reports
 * back to the world in two delayed callbacks. The view before a simulation is stored in the world
 * and read again on the return to editing. Material contrast fades separately, towards 1 for
 * simulation and 0 for editing.
 */
#include "world/CameraViews.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "levels/LevelParametersScript.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

constexpr float kTiltedViewZ = -15.0f;
constexpr float kEditingViewZ = -30.0f;
constexpr float kRightViewOffset = -6.73f;
constexpr float kLeftViewOffset = -16.46f;
constexpr float kDefaultSimulationSize = 10.0f;
// Height over width of the screen the main-menu view was framed on, and how much a taller screen
// widens it.
constexpr float kIntroAspectReference = 0.56f;
constexpr float kIntroAspectFactor = 10.0f;
constexpr const char* kContrast = "_Contrast";

// Half the sum of the two magnitudes: bounds of -12 and 40 give 26. TiltedViewPosition adds a
// sideways offset to it, and PresetView derives the view size from it.
float LevelCentre(const CameraViews::LevelFrame& level) {
    return static_cast<float>(std::abs(level.worldBoundRight) + std::abs(level.worldBoundLeft)) * 0.5f;
}

// The height works out as the middle of the terrain range plus 8: with a minimum of 0 and a
// maximum of 6, y is 6 + 8 - 3 = 11.
Vector3 TiltedViewPosition(const CameraViews::LevelFrame& level, float xOffset) {
    const float y = level.maxTerrainHeight + 8.0f - (level.maxTerrainHeight - level.minTerrainHeight) * 0.5f;
    return {LevelCentre(level) + xOffset, y, kTiltedViewZ};
}

// Width over height; a screen without height counts as one pixel high.
float Aspect(int width, int height) { return static_cast<float>(width) / static_cast<float>(std::max(1, height)); }

}  // namespace

// The size is fixed here, while the matching preset in PresetView scales it with the level.
CameraViews::Pose CameraViews::DefaultSimulationView(const LevelFrame& level) {
    return {TiltedViewPosition(level, kRightViewOffset), kSimulationTilt, kDefaultSimulationSize};
}

// Adds 10 times the relative excess of the screen's height-to-width ratio over 0.56. A 2048 x 1536
// screen has 0.75, so a size of 8 grows by about 3.39 to 11.39; a ratio below 0.56 shrinks the
// size instead. A width of 0 counts as 1 to avoid dividing by zero.
float CameraViews::IntroViewSize(float playModeCameraSize, int screenWidth, int screenHeight) {
    const float heightOverWidth = static_cast<float>(screenHeight) / static_cast<float>(std::max(1, screenWidth));
    return playModeCameraSize + (heightOverWidth / kIntroAspectReference - 1.0f) * kIntroAspectFactor;
}

CameraViews::Pose CameraViews::DefaultEditingView(int32_t worldBoundRight, int screenWidth, int screenHeight) {
    // Lifted by 0.2 of the size: the camera returns a little lower than the level set-up framed it.
    const float right = static_cast<float>(worldBoundRight);
    // Orthographic size is half the visible height, so dividing half the wanted width by the
    // aspect makes the view exactly right units wide. For a right bound of 40 on 1920 x 1080 this
    // is 20 / 1.778 = 11.25.
    const float size = right * 0.5f / Aspect(screenWidth, screenHeight);
    // With that size of 11.25, x is 14 and y is 11.25 - 5 + 0.1 - 2.25 = 4.1. The empty braces are
    // a zero rotation, so the camera looks straight on.
    return {{(right - 12.0f) * 0.5f, size - 5.0f + 0.1f - size * 0.2f, kEditingViewZ}, {}, size};
}

CameraViews::Pose CameraViews::PresetView(Static::CameraPreset preset, const LevelFrame& level, int screenWidth,
                                          int screenHeight) {
    if (preset == Static::CameraPreset::Front) {
        const float right = static_cast<float>(level.worldBoundRight);
        // Frames 12 units more than the right bound. For a bound of 40 the view is 52 wide around
        // x = 14, which spans -12 to 40; on 1920 x 1080 the size is 14.625.
        const float size = (right + 12.0f) * 0.5f / Aspect(screenWidth, screenHeight);
        return {{(right - 12.0f) * 0.5f, size - 5.0f + 0.1f - 3.0f, kEditingViewZ}, {}, size};
    }
    // Whole screens side by side; a portrait screen counts as one so the size stays finite.
    const int across = std::max(1, screenWidth / std::max(1, screenHeight));
    // The integer division above makes this step rather than slide: with a level value of 26, 1920
    // x 1080 counts as one screen and gives 12, while 2560 x 1080 counts as two and gives 5.5.
    const float size = LevelCentre(level) / static_cast<float>(across) * 0.5f - 1.0f;
    // Front has already returned, so whatever is not Left gets the right-hand view.
    if (preset == Static::CameraPreset::Left) return {TiltedViewPosition(level, kLeftViewOffset), kLeftTilt, size};
    return {TiltedViewPosition(level, kRightViewOffset), kSimulationTilt, size};
}

// Copies the current bounds, which lets the pose calculations stay static and free of the world.
CameraViews::LevelFrame CameraViews::Frame() const {
    return {world_.worldBoundLeft, world_.worldBoundRight, world_.maxTerrainHeight, world_.minTerrainHeight};
}

// A duration of 0 or less applies the pose at once. Otherwise the tweens are started and the call
// returns while the camera is still moving.
void CameraViews::PerformCameraMovement(Vector3 position, Vector3 rotation, float orthographicSize, float duration) {
    Camera* camera = Camera::main();
    if (duration <= 0.0f) {
        // No callback will come to end the move, so it ends here.
        world_.cameraAnimating = false;
        // Comes after the flag is cleared, so the move also ends when there is no main camera.
        if (!camera) return;
        camera->transform()->SetPosition(position);
        camera->SetOrthographicSize(orthographicSize);
        camera->transform()->SetEulerAngles(rotation);
        return;
    }
    TweenSequence sequence = Tween::Sequence();
    if (camera) {
        // The tweens outlive this call and the camera may be destroyed meanwhile, so the lambdas
        // hold a handle and test it on use.
        Handle<Camera> cam(camera);
        GameObject* owner = camera->gameObject();
        Tween::To([cam] { return cam ? cam->orthographicSize() : 0.0f; },
                  [cam](float v) {
                      if (cam) cam->SetOrthographicSize(v);
                  },
                  orthographicSize, duration)
            ->SetUpdate(true)
            ->SetTarget(owner);
        // Size and position run outside the sequence. They share the duration of the rotation
        // inside it, which is what makes the callbacks below come after all three.
        Tween::Move(camera->transform(), position, duration)->SetUpdate(true);
        // Eased progress along the shorter arc; the last frame sets the exact angles asked for.
        const Quaternion from = camera->transform()->rotation();
        // Both ends are fixed when the move starts; the tween then only runs a progress value from
        // 0 to 1 between them.
        const Quaternion to = Quaternion::Euler(rotation);
        sequence.Append(Tween::To([] { return 0.0f; },
                                  [cam, from, to, rotation](float t) {
                                      if (!cam) return;
                                      if (t >= 1.0f)
                                          cam->transform()->SetEulerAngles(rotation);
                                      else
                                          cam->transform()->SetRotation(Quaternion::Slerp(from, to, t));
                                  },
                                  1.0f, duration));
    } else {
        // Without a camera the move still ends, so the views are not left blocked.
        sequence.AppendInterval(duration);
    }
    // The callbacks capture the world and not this object, so they do not depend on the
    // CameraViews still existing when they run.
    WorldBehaviourScript* world = &world_;
    // The delays add up: FinishedCameraMove comes kDelayToFinished after the movement, and
    // EnabledCameraMove a further kDelayToEnabled after that.
    sequence.AppendInterval(kDelayToFinished)
        .AppendCallback([world] { world->FinishedCameraMove(); })
        .AppendInterval(kDelayToEnabled)
        .AppendCallback([world] { world->EnabledCameraMove(); })
        ->SetUpdate(true)
        ->SetTarget(world);
}

void CameraViews::AnimateCameraToSimulationMode(float duration) {
    // Must be set before PerformCameraMovement, which clears it again at once when the duration is
    // 0 or less.
    world_.cameraAnimating = true;
    world_.cameraState = WorldBehaviourScript::CameraState::Simulating;
    world_.HideGrid();
    Camera* camera = Camera::main();
    if (camera) {
        camera->SetNearClipPlane(kNearClipInSimulation);
        // Keeps the editing view for the way back. It has to be read before the movement starts,
        // because an immediate move would overwrite it.
        world_.oldCameraPos = camera->transform()->position();
        world_.oldCameraSize = camera->orthographicSize();
    }
    Pose target;
    const LevelParametersScript* parameters = world_.levelParameters.get();
    // A saved simulation view wins over the level's intro view, and that wins over the default. An
    // intro camera position of all zeros counts as not set.
    if (world_.HasSavedSimulationCamera()) {
        target = {world_.savedSimulationCameraPosition, world_.savedSimulationCameraRotation,
                  world_.savedSimulationCameraSize};
    } else if (parameters && parameters->isIntro && parameters->playModeCamera != Vector3{}) {
        target = {parameters->playModeCamera, kSimulationTilt,
                  IntroViewSize(parameters->playModeCameraSize, Screen::width(), Screen::height())};
    } else {
        target = DefaultSimulationView(Frame());
    }
    PerformCameraMovement(target.position, target.rotation, target.size, duration);
    AnimateContrastOfSimulator(duration);
}

void CameraViews::AnimateCameraToEditingMode(bool defaultPosition, float duration) {
    world_.cameraAnimating = true;
    world_.cameraState = WorldBehaviourScript::CameraState::Editing;
    Pose target;
    // A zero position or a zero size means no view was stored, so the default is used, as it is
    // when the caller asks for it.
    if (world_.oldCameraPos != Vector3{} && world_.oldCameraSize != 0.0f && !defaultPosition)
        target = {world_.oldCameraPos, {}, world_.oldCameraSize};
    else
        target = DefaultEditingView(world_.worldBoundRight, Screen::width(), Screen::height());
    PerformCameraMovement(target.position, {}, target.size, duration);
    // The fade has its own duration, so it need not end together with the camera move.
    AnimateContrastOfEditor(kEditorFadeDuration);
}

// Moves the camera at the editing depth with no rotation, and leaves cameraState, the stored view
// and the contrast as they are.
void CameraViews::AnimateEditorCameraTo(Vector2 position, float orthographicSize, float duration) {
    world_.cameraAnimating = true;
    PerformCameraMovement({position.x, position.y, kEditingViewZ}, {}, orthographicSize, duration);
}

void CameraViews::SetCameraPreset(Static::CameraPreset preset) {
    // Presets apply only while a simulation runs; otherwise the request is ignored.
    if (!world_.simulating) return;
    const Pose target = PresetView(preset, Frame(), Screen::width(), Screen::height());
    PerformCameraMovement(target.position, target.rotation, target.size, kPresetDuration);
}

void CameraViews::AnimateContrastOfEditor(float duration) { AnimateContrastTo(0.0f, duration); }

void CameraViews::AnimateContrastOfSimulator(float duration) { AnimateContrastTo(1.0f, duration); }

// When the props material already has the value, nothing is done for the others either. Without a
// props material that shortcut is skipped and the remaining ones are still faded.
void CameraViews::AnimateContrastTo(float value, float duration) {
    // The props material leads; the other three follow it.
    if (world_.propsMaterial && world_.propsMaterial->GetFloat(kContrast) == value) return;
    for (const auto& material :
         {world_.propsMaterial, world_.terrainMaterial, world_.waterMaterial, world_.backgroundMaterial}) {
        if (!material) continue;
        // With no time to fade, the value is written directly and no tween is made.
        if (duration <= 0.0f) {
            material->SetFloat(kContrast, value);
            continue;
        }
        // A weak reference keeps a running fade from holding the material alive. Once it is gone,
        // the getter returns the target value and the setter does nothing.
        std::weak_ptr<Material> weak = material;
        Tween::To([weak, value] {
                      auto m = weak.lock();
                      // Reading the current contrast makes the fade start from wherever the
                      // material stands.
                      return m ? m->GetFloat(kContrast) : value;
                  },
                  [weak](float v) {
                      if (auto m = weak.lock()) m->SetFloat(kContrast, v);
                  },
                  value, duration)
            ->SetUpdate(true);
    }
}

}  // namespace vz::game
