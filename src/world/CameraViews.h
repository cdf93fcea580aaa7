#pragma once

#include <cstdint>

#include "core/Static.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz::game {

class WorldBehaviourScript;

// The camera moves of the world controller between the flat editing view and the tilted run view,
// the run presets, and the fades of the scene materials between grey and colour. Moves and fades
// run on real time, so a paused or slowed run does not slow them.
class CameraViews {
public:
    // A camera pose: position, rotation as Euler angles in degrees, orthographic size.
    struct Pose {
        Vector3 position;
        Vector3 rotation;
        float size = 0.0f;
    };
    // The level's extent as the views frame it.
    struct LevelFrame {
        int32_t worldBoundLeft = 0;
        int32_t worldBoundRight = 0;
        float maxTerrainHeight = 0.0f;
        float minTerrainHeight = 0.0f;
    };

    static constexpr Vector3 kSimulationTilt{20.0f, -20.0f, 0.0f};
    static constexpr Vector3 kLeftTilt{20.0f, 20.0f, 0.0f};
    static constexpr float kNearClipInSimulation = -50.0f;
    static constexpr float kDelayToFinished = 0.1f;
    static constexpr float kDelayToEnabled = 0.5f;
    static constexpr float kEditorFadeDuration = 0.2f;
    static constexpr float kPresetDuration = 0.2f;

    // The run view when none is stored: the right-hand tilt over the level's centre.
    static Pose DefaultSimulationView(const LevelFrame& level);
    // The main-menu level's size, widened on screens taller than 0.56 of their width.
    static float IntroViewSize(float playModeCameraSize, int screenWidth, int screenHeight);
    // The flat view framing the level's width.
    static Pose DefaultEditingView(int32_t worldBoundRight, int screenWidth, int screenHeight);
    // One of the three views the HUD offers during a run.
    static Pose PresetView(Static::CameraPreset preset, const LevelFrame& level, int screenWidth, int screenHeight);

    explicit CameraViews(WorldBehaviourScript& world) : world_(world) {}

    // Duration 0 sets the pose at once and calls nothing back. Otherwise size, position and
    // rotation tween together; 0.1 s after the rotation the world's FinishedCameraMove runs, 0.5 s
    // later its EnabledCameraMove. Earlier moves are not stopped.
    void PerformCameraMovement(Vector3 position, Vector3 rotation, float orthographicSize, float duration);
    void AnimateCameraToSimulationMode(float duration);
    void AnimateCameraToEditingMode(bool defaultPosition, float duration);
    void AnimateEditorCameraTo(Vector2 position, float orthographicSize, float duration);
    // Only during a run.
    void SetCameraPreset(Static::CameraPreset preset);
    // "_Contrast" of the four scene materials to 0 (editor) or 1 (simulator) over the duration;
    // nothing when the props material is already there.
    void AnimateContrastOfEditor(float duration);
    void AnimateContrastOfSimulator(float duration);

private:
    LevelFrame Frame() const;
    void AnimateContrastTo(float value, float duration);

    WorldBehaviourScript& world_;
};

}  // namespace vz::game
