#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/Static.h"

namespace vz::game {

// Every persisted setting of the game, kept in public fields that the options panels, the HUD, the
// world controller and others read and change directly; SaveChanges writes them back. Created once
// per run and never destroyed by scene loads. Main thread only.
class SettingsManager : public Singleton<SettingsManager> {
public:
    // Index into keyMapping; every member's name is part of its preference key.
    enum class KeyMapAction : int32_t {
        StartStop = 0,
        SelectDraw = 1,  // mouse button
        DeleteStopDraw = 2,  // mouse button
        ToolWheel = 3,
        MoveModifier = 4,
        DeleteModifier = 5,
        ToggleStress = 6,
        ToggleGrid = 7,
        UndoKey = 8,
        MouseRotate = 9,  // mouse button
        SplitJoint = 10,
        SplitJointKeyboard = 11,
        PauseSimulation = 12,
        DeleteSelection = 13,
        CutSelection = 14,
        CopySelection = 15,
        ClipboardFlipHorizontal = 16,
        ClipboardFlipVertical = 17,
        Redo = 18,
        SpeedIncrease = 19,
        SpeedDecrease = 20,
        LevelInfo = 21,
        Count = 22
    };
    static constexpr int kKeyMapActionCount = static_cast<int>(KeyMapAction::Count);

    // Keys the engine itself keeps in the same store.
    static constexpr std::string_view kScreenWidthKey = "Screenmanager Resolution Width";
    static constexpr std::string_view kScreenHeightKey = "Screenmanager Resolution Height";
    static constexpr std::string_view kScreenFullscreenKey = "Screenmanager Is Fullscreen mode";
    static constexpr std::string_view kDisplayKey = "Screenmanager Selected Display";
    static constexpr std::string_view kKeyMapPrefix = "Settings_KeyMap_";
    static constexpr std::string_view kSuppressPiecesRemovedKey = "Settings_SuppressPiecesRemovedNotification";
    static constexpr std::string_view kReplayFolderName = "/VuzazevGIFs/";

    // The progress store owns the sandbox-played flag; it registers how to read and raise it. Until
    // it does, the flag lives in memory for the run.
    struct SandboxFlagLink {
        std::function<bool()> hasPlayed;
        std::function<void()> setPlayed;
    };
    static void SetSandboxFlagLink(SandboxFlagLink link);

    // Reads the store, or writes the first-launch values when the game has never entered a level.
    void Awake() override;

    // --- persisted ---
    float masterAudioLevel = 1.0f;
    float sfxLevel = 1.0f;
    float musicLevel = 1.0f;
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    int fullscreen = 0;
    int display = 1;  // read only: the engine writes it
    int aaQuality = 3;
    // 0 off, 1..4 shadow map resolution low to very high.
    int shadowQuality = 3;
    int shadowFilter = 2;
    int waterPhysics = 1;
    bool ao = true;
    int showStress = 0;
    int vsync = 1;
    std::string language = "English";
    float mouseWheelSpeed = 1.0f;
    int lastBuildIdentifier = 0;
    bool colorBlind = false;
    bool tipHideWorkshopExplanation = false;
    // 0 turns sagging rope visuals off; otherwise up to 5 x this many ropes and cables use them.
    int ropeDynamics = 1;
    std::string replayPath;
    int replayLength = 10;
    int sagTensionPreset = 2;
    bool autoload = false;
    bool gridSnap = true;
    bool autoDrawEnabled = true;
    bool autoTriangulateEnabled = true;
    std::string lastPlayedLevel;
    // SelectDraw, DeleteStopDraw and MouseRotate hold mouse-button numbers, the others key codes.
    std::array<int, kKeyMapActionCount> keyMapping{};

    // --- not persisted ---
    // Anti-aliasing samples for screenshots and GIF frames, from aaQuality.
    int cachedAAQualityForScreeShots = 1;
    bool disableCursors = false;
    bool trailerMode = false;
    bool extraDebug = false;
    bool disableAutoScaleUI = false;
    // A bridge save waiting to be loaded into the next level (from a replay or a suggestion).
    std::string saveFileFromReplay;
    bool lockCamera = false;
    bool twitchAvailable = false;

    // Writes every persisted setting, the engine's screen keys and the bindings, then commits.
    void SaveChanges();
    // The first-launch set-up; ends with SaveChanges.
    void SetDefaults();
    void Load();

    bool IsFirstLaunch() const;
    bool HasPlayedBefore() const { return !IsFirstLaunch(); }
    // The splash screen calls it when it enters the first level.
    void SetAsPlayedBefore();
    bool IsNewBuildBeingRunForFirstTime() const { return lastBuildIdentifier != Static::BuildIdentifier; }
    void UpdateToNewBuildIdentifier();
    bool IsFirstSandboxLaunch() const;
    void SetHasPlayedSandboxBefore();

    // Action routines given an action outside 0..21 return 0 (false) and change nothing.
    // A stored 0 ("no key") of an action other than the two first mouse actions is replaced by the default.
    int KeyCodeForKeyAction(KeyMapAction action);
    static int DefaultKeyCodeForAction(KeyMapAction action);
    void SetKeyCodeForAction(KeyMapAction action, int keyCode);
    // The first action bound to k, StartStop when none is.
    KeyMapAction ActionForKeyCode(int k) const;
    // True when binding keyCode to action would clash with another binding or a reserved key.
    bool KeyAlreadyAssigned(int keyCode, KeyMapAction action) const;
    void SetDefaultKeyMapping();
    void ResetKeyBindings() { SetDefaultKeyMapping(); }
    // The splash screen's repair of a mouse binding the input system rejects.
    void ResetKeyCodeForAction(KeyMapAction action);
    std::string GetDisplayStringForKeyMapAction(KeyMapAction action) const;
    static std::string_view KeyMapActionName(KeyMapAction action);

    int RenderTextureAAQuality() const;

    bool ShouldShowUserNotification(Static::UserNotification n) const;
    void SetDontShowAgainOnUserNotification(Static::UserNotification n);
    void ResetNotifications();
    static std::string_view UserNotificationName(Static::UserNotification n);
    void SetSuppressPiecesRemovedNotification(bool value);
    bool ShouldShowPiecesRemovedNotification() const;

    bool IsEnglish() const;

    void SetSaveFileFromReplay(std::string s) { saveFileFromReplay = std::move(s); }
    const std::string& GetSaveFileFromReplay() const { return saveFileFromReplay; }
    void ClearSaveFileFromReplay() { saveFileFromReplay.clear(); }
    bool ShouldLoadSaveFileFromReplay() const { return !saveFileFromReplay.empty(); }

    void SetLastPlayedLevel(std::string s);
    const std::string& GetLastPlayedLevel() const { return lastPlayedLevel; }

    void ToggleCameraLocked() { lockCamera = !lockCamera; }
    bool IsCameraLocked() const { return lockCamera; }
    bool IsAutoDrawEnabled() const { return autoDrawEnabled; }
    void SetAutoDrawEnabled(bool value) { autoDrawEnabled = value; }
    bool IsAutoTriangulateEnabled() const { return autoTriangulateEnabled; }
    void SetAutoTriangleEnabled(bool value) { autoTriangulateEnabled = value; }
    bool CustomCursorsEnabled() const { return !disableCursors; }
    bool IsExtraDebugEnabled() const { return extraDebug; }
    bool ShouldAutoscaleUI() const { return !disableAutoScaleUI; }
    bool IsTwitchAvailable() const { return twitchAvailable; }
    bool IsTrailerModeEnabled() const { return false; }

    // The desktop folder followed by the replay folder name.
    static std::string DefaultReplayPath();
    // Where replays go now: the chosen folder while it is usable, else the default one (the default
    // folder itself is made by the recorder when it first writes).
    std::string ReplayFolderForWriting() const;
    // An absolute path naming an existing folder the game may write into.
    static bool IsUsableReplayFolder(const std::string& path);

private:
    static int AAQualityFor(int aaQuality);
    void ApplyLevels();
    void SelectLanguage(const std::string& name);
};

}  // namespace vz::game
