/*
 * Holds the player's settings in plain fields and moves them between memory and PlayerPrefs. Awake
 * picks the path: SetDefaults on a first launch, which ends by saving, or Load, which reads the
 * store through the typed helpers, checks the key bindings and passes volumes and the colour-blind
 * switch on. Later changes to the fields reach the store when SaveChanges copies them out and
 * commits. Notification flags bypass the fields and go straight to PlayerPrefs. The kActions table
 * ties the bindings together: its index is the KeyMapAction value, its name completes the
 * preference key, and its default replaces a bad binding.
 */
#include "core/SettingsManager.h"

#include "core/PrefabAssets.h"
#include "engine/render/Material.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "core/MusicManager.h"
#include "core/StaticStrings.h"
#include "core/SystemLanguage.h"
#include "engine/Log.h"
#include "engine/audio/SoundSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Action = SettingsManager::KeyMapAction;

// One row of kActions. Rows are found by position, so they must stay in KeyMapAction order;
// swapping two would give each action the other's default and preference key.
struct ActionInfo {
    std::string_view name;
    int defaultCode;
    bool mouse;
};

constexpr int Key(KeyCode k) { return static_cast<int>(k); }

// Mouse actions hold a button number, the others a KeyCode.
constexpr std::array<ActionInfo, SettingsManager::kKeyMapActionCount> kActions{{
    {"StartStop", Key(KeyCode::Space), false},
    {"SelectDraw", 0, true},
    {"DeleteStopDraw", 1, true},
    {"ToolWheel", Key(KeyCode::A), false},
    {"MoveModifier", Key(KeyCode::LeftShift), false},
    {"DeleteModifier", Key(KeyCode::LeftControl), false},
    {"ToggleStress", Key(KeyCode::T), false},
    {"ToggleGrid", Key(KeyCode::G), false},
    {"UndoKey", Key(KeyCode::Z), false},
    {"MouseRotate", 2, true},
    {"SplitJoint", Key(KeyCode::None), false},
    {"SplitJointKeyboard", Key(KeyCode::J), false},
    {"PauseSimulation", Key(KeyCode::P), false},
    {"DeleteSelection", Key(KeyCode::D), false},
    {"CutSelection", Key(KeyCode::X), false},
    {"CopySelection", Key(KeyCode::C), false},
    {"ClipboardFlipHorizontal", Key(KeyCode::F), false},
    {"ClipboardFlipVertical", Key(KeyCode::V), false},
    {"Redo", Key(KeyCode::Y), false},
    {"SpeedIncrease", Key(KeyCode::Period), false},
    {"SpeedDecrease", Key(KeyCode::Comma), false},
    {"LevelInfo", Key(KeyCode::I), false},
}};

// Looked up by UserNotification value and also used as preference keys: the order must follow the
// enum, and renaming an entry would bring a dismissed notice back.
constexpr std::array<std::string_view, static_cast<size_t>(Static::UserNotification::Count)> kNotificationNames{
    "LineTracerFillNeedsMaterialSelection",
    "ZoomIntoSplitJoint",
    "CanOnlySplitJointWhenHydraulicsExist",
    "TutorialUpdated",
    "ExplainCheckpoints",
    "ExplainHydraulicController",
    "TwitchIntegration",
    "ReplayKit",
};

// A cast can put any int into the enum, so both ends are tested: -1 and Count (22) are refused, 0
// to 21 pass.
bool ValidAction(Action action) {
    const int i = static_cast<int>(action);
    return i >= 0 && i < SettingsManager::kKeyMapActionCount;
}

// Indexes without a range check, so callers run ValidAction first.
const ActionInfo& Info(Action action) { return kActions[static_cast<size_t>(action)]; }

// Index 8 gives "Settings_KeyMap_UndoKey". Load and SaveChanges both build the key here, which
// keeps reading and writing on the same name. The index must lie in 0 to 21.
std::string KeyMapKey(int action) { return std::string(SettingsManager::kKeyMapPrefix) + std::string(kActions[action].name); }

bool IsMouseButton(int value) { return MouseButtonKey(value) != KeyCode::None; }

// 0 is "no key"; anything else must be a key the input table can name.
bool IsKeyCode(int value) { return value == 0 || !NameOfKeyCode(static_cast<KeyCode>(value)).empty(); }

// Values of another type than the key holds read as the default; asking with two different
// defaults tells a stored value from a mismatch. Empty when the key holds no whole number.
std::optional<int> StoredInt(const std::string& key) {
    // The two probes are the extreme ints. A stored 5 returns at the first read; a text gives kLow
    // and then kHigh, so the result is empty.
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    const int a = PlayerPrefs::GetInt(key, kLow);
    if (a != kLow) return a;
    // A stored kLow looks like a mismatch on the first read; getting kLow again although the
    // default is now kHigh proves that it is really there.
    if (PlayerPrefs::GetInt(key, kHigh) == kLow) return kLow;
    return std::nullopt;
}

// An absent key is normal and falls back silently; a key of the wrong type falls back with a
// warning.
int ReadInt(const std::string& key, int fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    if (auto v = StoredInt(key)) return *v;
    Log::Warning("Setting {} does not hold a whole number; using {}", key, fallback);
    return fallback;
}

float ReadFloat(const std::string& key, float fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    float a = PlayerPrefs::GetFloat(key, -1.0f);
    // Same two-default test as StoredInt, with -1 and 1 as probes. A stored -1 comes back both
    // times and is accepted; a mismatch gives -1 and then 1.
    if (a == -1.0f && PlayerPrefs::GetFloat(key, 1.0f) != -1.0f) {
        Log::Warning("Setting {} does not hold a number; using {}", key, fallback);
        return fallback;
    }
    // Levels and speeds multiply volumes and scroll distances: a non-finite one would spread.
    if (!std::isfinite(a)) {
        Log::Warning("Setting {} holds a number out of range; using {}", key, fallback);
        return fallback;
    }
    return a;
}

std::string ReadString(const std::string& key, const std::string& fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    // Control characters serve as probes because an empty string is a legitimate stored value.
    // Even a stored "\x01" survives: the second read returns it instead of "\x02".
    std::string a = PlayerPrefs::GetString(key, std::string("\x01", 1));
    if (a != std::string_view("\x01", 1)) return a;
    std::string b = PlayerPrefs::GetString(key, std::string("\x02", 1));
    if (b != std::string_view("\x02", 1)) return b;
    Log::Warning("Setting {} does not hold a text; using \"{}\"", key, fallback);
    return fallback;
}

// Anything above zero is true, so a stored 2 reads as true and -1 as false.
bool ReadBool(const std::string& key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) > 0; }

void WriteBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// A function-local static is built on first use, so the link can be registered before a
// SettingsManager exists.
SettingsManager::SandboxFlagLink& SandboxLink() {
    static SettingsManager::SandboxFlagLink link;
    return link;
}

bool& SandboxPlayedThisRun() {
    static bool played = false;
    return played;
}

}  // namespace

void SettingsManager::SetSandboxFlagLink(SandboxFlagLink link) { SandboxLink() = std::move(link); }

// The order matters: the fields must be filled by one of the two branches before the anti-aliasing
// value is derived from aaQuality at the end.
void SettingsManager::Awake() {
    DontDestroyOnLoad(gameObject());
    // The platform layer reports no monitors of its own: the game always runs on the first one.
    Log::Info("Displays count: {}", 1);
    keyMapping.fill(0);
    Log::Info("Loading up build {}", Static::BuildVersion);
    // The flag tested here is written by SetAsPlayedBefore, not by SetDefaults, so until that has
    // been called a new start runs SetDefaults again and overwrites what was saved.
    if (IsFirstLaunch()) {
        SetDefaults();
    } else {
        Load();
    }
    twitchAvailable = true;
    // Load does not refresh this cache, so it is done here; on the first-launch path SaveChanges
    // has already done the same.
    cachedAAQualityForScreeShots = AAQualityFor(aaQuality);
}

// Fields not assigned here, such as the audio levels and aaQuality, keep the initial values from
// the class definition and are saved with those.
void SettingsManager::SetDefaults() {
    const bool screenFullscreen = false;  // the window opens windowed
    Log::Info("Current {}x{} : {}", Screen::width(), Screen::height(), screenFullscreen);
    resolutionWidth = Screen::width();
    resolutionHeight = Screen::height();
    fullscreen = screenFullscreen ? 1 : 0;
    display = 1;
    language = "English";
    // Recording the current build now keeps a first launch from also counting as the first run of
    // a new build.
    lastBuildIdentifier = Static::BuildIdentifier;
    replayPath = DefaultReplayPath();
    ao = true;
    vsync = 1;
    autoDrawEnabled = true;
    autoTriangulateEnabled = true;
    autoload = true;
    replayLength = 10;
    lastPlayedLevel.clear();
    SetDefaultKeyMapping();

    language = SystemLanguage::GameLanguageFor(SystemLanguage::CurrentLocale());
    SelectLanguage(language);
    SaveChanges();
}

// The fallbacks apply key by key, so a store lacking some settings still loads. They are separate
// from the values in SetDefaults: a missing autoload reads as false here, while a first launch
// sets it to true.
void SettingsManager::Load() {
    masterAudioLevel = ReadFloat("Settings_MasterAudioLevel", 1.0f);
    sfxLevel = ReadFloat("Settings_SettingsSFXLevel", 1.0f);
    musicLevel = ReadFloat("Settings_SettingsMusicLevel", 1.0f);
    resolutionWidth = ReadInt("Settings_SettingsResolutionWidth", 0);
    resolutionHeight = ReadInt("Settings_SettingsResolutionHeight", 0);
    fullscreen = ReadInt("Settings_SettingsFullscreen", 0);
    display = ReadInt(std::string(kDisplayKey), 1);
    aaQuality = ReadInt("Settings_SettingsAAQuality", 2);
    shadowQuality = ReadInt("Settings_SettingsShadowQuality", 3);
    shadowFilter = ReadInt("Settings_SettingsShadowFilter", 2);
    waterPhysics = ReadInt("Settings_SettingsWaterPhysics", 1);
    ao = ReadBool("Settings_SettingsAO", true);
    showStress = ReadInt("Settings_SettingsShowStress", 0);
    vsync = ReadInt("Settings_SettingsVSync", 1);
    language = ReadString("Settings_SettingsLanguage", "English");
    mouseWheelSpeed = ReadFloat("Settings_SettingsMouseWheelSpeed", 1.0f);
    lastBuildIdentifier = ReadInt("Settings_LastBuildIdentifier", 0);
    colorBlind = ReadBool("Settings_ColorBlind", false);
    tipHideWorkshopExplanation = ReadBool("Tip_HideExplainWorkshop", false);
    ropeDynamics = ReadInt("Settings_RopeDynamics", 1);
    replayPath = ReadString("SettingsReplayPath", "");
    replayLength = ReadInt("SettingsReplayLength", 10);
    sagTensionPreset = ReadInt("SettingsSagTensionPreset", 2);
    autoload = ReadBool("SettingsAutoload", false);
    gridSnap = ReadBool("SettingsGridSnap", true);
    autoDrawEnabled = ReadBool("SettingsAutoDraw", true);
    autoTriangulateEnabled = ReadBool("SettingsAutoTriangulate", true);
    lastPlayedLevel = ReadString("SettingsLastPlayedLevel", "");

    SelectLanguage(language);

    // The player's choice is kept even while the folder is unusable (an unplugged drive comes back);
    // writers ask ReplayFolderForWriting, which falls back to the default meanwhile.
    if (replayPath.empty()) {
        replayPath = DefaultReplayPath();
    } else if (!IsUsableReplayFolder(replayPath) && replayPath != DefaultReplayPath()) {
        Log::Warning("Replay folder is not a writable folder; writing into the default meanwhile");
    }

    // ReadInt is not used here because a binding can fail in a further way: a whole number that
    // names no key or button. Each failure costs only that one binding.
    for (int i = 0; i < kKeyMapActionCount; ++i) {
        const std::string key = KeyMapKey(i);
        if (!PlayerPrefs::HasKey(key)) {
            keyMapping[i] = kActions[i].defaultCode;
            continue;
        }
        const std::optional<int> stored = StoredInt(key);
        if (!stored) {
            Log::Warning("Key binding {} does not hold a key code; using its default", kActions[i].name);
            keyMapping[i] = kActions[i].defaultCode;
        } else if (kActions[i].mouse ? IsMouseButton(*stored) : IsKeyCode(*stored)) {
            keyMapping[i] = *stored;
        } else {
            Log::Warning("Key binding {} holds the unknown code {}; using its default", kActions[i].name, *stored);
            keyMapping[i] = kActions[i].defaultCode;
        }
    }

    // Comes last because it needs the levels and colorBlind already read from the store.
    ApplyLevels();
}

// Pushes values from the fields into the sound, music and material objects. SaveChanges does not
// call it, so saving a changed level stores it without passing it on.
void SettingsManager::ApplyLevels() {
    // The master level scales both channels: master 0.5 with sfxLevel 0.5 gives an effect volume
    // of 0.25.
    SoundSystem::Instance().SetMasterVolume(masterAudioLevel * sfxLevel);
    MusicManager::Instance()->volume = masterAudioLevel * musicLevel;
    // Without a bridge material the colour-blind switch is skipped, while the volumes above are
    // already set.
    if (const auto& bridge = PrefabAssets::Shared().defaultColorMaterialBridge)
        bridge->SetFloat("_ColorBlind", colorBlind ? 1.0f : 0.0f);
}

// Tries the exact name first, then a held name whose part before " (" equals it. When neither
// fits, the current language stays as it was, and the language field is not corrected in any case.
void SettingsManager::SelectLanguage(const std::string& name) {
    Localization& loc = Localization::Shared();
    if (loc.HasLanguage(name)) {
        loc.SetCurrentLanguage(name);
        return;
    }
    // Languages may be held with a region ("Portuguese (Brazil)"): the first of that language serves.
    for (const std::string& held : loc.GetLanguages()) {
        // For "Portuguese (Brazil)" the cut is 10, leaving "Portuguese" to compare. Requiring the
        // whole part to be equal keeps a mere prefix such as "Port" from matching.
        const size_t cut = held.find(" (");
        if (cut != std::string::npos && std::string_view(held).substr(0, cut) == name) {
            loc.SetCurrentLanguage(held);
            return;
        }
    }
}

// A setting added to Load needs its line here under the same key and type, or the change is lost
// at the next start. The display number is left out on purpose, being written by the engine.
void SettingsManager::SaveChanges() {
    PlayerPrefs::SetInt("Settings_SettingsResolutionWidth", resolutionWidth);
    PlayerPrefs::SetInt("Settings_SettingsResolutionHeight", resolutionHeight);
    PlayerPrefs::SetInt("Settings_SettingsFullscreen", fullscreen);
    PlayerPrefs::SetFloat("Settings_MasterAudioLevel", masterAudioLevel);
    PlayerPrefs::SetFloat("Settings_SettingsSFXLevel", sfxLevel);
    PlayerPrefs::SetFloat("Settings_SettingsMusicLevel", musicLevel);
    PlayerPrefs::SetInt("Settings_SettingsAAQuality", aaQuality);
    PlayerPrefs::SetInt("Settings_SettingsShadowQuality", shadowQuality);
    PlayerPrefs::SetInt("Settings_SettingsShadowFilter", shadowFilter);
    PlayerPrefs::SetInt("Settings_SettingsWaterPhysics", waterPhysics);
    PlayerPrefs::SetInt("Settings_SettingsShowStress", showStress);
    PlayerPrefs::SetInt("Settings_SettingsVSync", vsync);
    PlayerPrefs::SetString("Settings_SettingsLanguage", language);
    PlayerPrefs::SetFloat("Settings_SettingsMouseWheelSpeed", mouseWheelSpeed);
    WriteBool("Settings_ColorBlind", colorBlind);
    WriteBool("Settings_SettingsAO", ao);
    WriteBool("SettingsAutoload", autoload);
    WriteBool("SettingsGridSnap", gridSnap);
    PlayerPrefs::SetInt("Settings_RopeDynamics", ropeDynamics);
    WriteBool("Tip_HideExplainWorkshop", tipHideWorkshopExplanation);
    // The engine's keys get the same values as the game's own, so the two records of the window
    // size and mode agree.
    PlayerPrefs::SetInt(std::string(kScreenWidthKey), resolutionWidth);
    PlayerPrefs::SetInt(std::string(kScreenHeightKey), resolutionHeight);
    PlayerPrefs::SetInt(std::string(kScreenFullscreenKey), fullscreen);
    PlayerPrefs::SetInt("Settings_LastBuildIdentifier", lastBuildIdentifier);
    PlayerPrefs::SetString("SettingsReplayPath", replayPath);
    PlayerPrefs::SetInt("SettingsReplayLength", replayLength);
    PlayerPrefs::SetInt("SettingsSagTensionPreset", sagTensionPreset);
    WriteBool("SettingsAutoDraw", autoDrawEnabled);
    WriteBool("SettingsAutoTriangulate", autoTriangulateEnabled);
    PlayerPrefs::SetString("SettingsLastPlayedLevel", lastPlayedLevel);
    for (int i = 0; i < kKeyMapActionCount; ++i) PlayerPrefs::SetInt(KeyMapKey(i), keyMapping[i]);
    PlayerPrefs::Save();
    // Keeps the cached sample count in step with an aaQuality changed since the last save.
    cachedAAQualityForScreeShots = AAQualityFor(aaQuality);
}

// Only the presence of the key counts, not its value.
bool SettingsManager::IsFirstLaunch() const {
    return !PlayerPrefs::HasKey(std::string(StaticStrings::PlayerPrefsPlayerBefore));
}

void SettingsManager::SetAsPlayedBefore() {
    PlayerPrefs::SetInt(std::string(StaticStrings::PlayerPrefsPlayerBefore), 1);
}

void SettingsManager::UpdateToNewBuildIdentifier() {
    lastBuildIdentifier = Static::BuildIdentifier;
    SaveChanges();
}

// Each half of the link is tested on its own; an empty function means the in-memory flag is used,
// which is forgotten when the program ends.
bool SettingsManager::IsFirstSandboxLaunch() const {
    const SandboxFlagLink& link = SandboxLink();
    return !(link.hasPlayed ? link.hasPlayed() : SandboxPlayedThisRun());
}

void SettingsManager::SetHasPlayedSandboxBefore() {
    const SandboxFlagLink& link = SandboxLink();
    if (link.setPlayed) {
        link.setPlayed();
    } else {
        SandboxPlayedThisRun() = true;
    }
}

// Not a pure read: code is a reference into keyMapping, so a substituted default stays there and
// goes into the next save. An UndoKey of 0 becomes Z, and a MouseRotate of 0 becomes button 2.
int SettingsManager::KeyCodeForKeyAction(KeyMapAction action) {
    if (!ValidAction(action)) return 0;
    int& code = keyMapping[static_cast<size_t>(action)];
    // Mouse button 0 is a real binding for the two drawing buttons; for every other action 0 is "no key".
    if (code == 0 && action != Action::SelectDraw && action != Action::DeleteStopDraw) code = Info(action).defaultCode;
    return code;
}

int SettingsManager::DefaultKeyCodeForAction(KeyMapAction action) {
    return ValidAction(action) ? Info(action).defaultCode : 0;
}

// Stores the code unchecked and only in memory. Clashes are for the caller to test with
// KeyAlreadyAssigned, and SaveChanges makes the binding last.
void SettingsManager::SetKeyCodeForAction(KeyMapAction action, int keyCode) {
    if (!ValidAction(action)) return;
    keyMapping[static_cast<size_t>(action)] = keyCode;
}

// Compares bare numbers, so buttons and key codes share one range: with the default bindings, 0
// finds SelectDraw. A StartStop result can also mean no match, so callers that care must check its
// binding.
SettingsManager::KeyMapAction SettingsManager::ActionForKeyCode(int k) const {
    for (int i = 0; i < kKeyMapActionCount; ++i) {
        if (keyMapping[i] == k) return static_cast<KeyMapAction>(i);
    }
    return Action::StartStop;
}

bool SettingsManager::KeyAlreadyAssigned(int keyCode, KeyMapAction action) const {
    if (!ValidAction(action)) return false;
    // The digits and keypad 1 to 6 pick materials.
    if ((keyCode >= Key(KeyCode::Alpha1) && keyCode <= Key(KeyCode::Alpha6)) ||
        (keyCode >= Key(KeyCode::Keypad1) && keyCode <= Key(KeyCode::Keypad6)))
        return true;
    // With default bindings, D for CutSelection clashes with DeleteSelection, while A is accepted
    // because ToolWheel is passed over. Skipping the action itself lets a player confirm the key
    // it already has.
    for (int i = 0; i < kKeyMapActionCount; ++i) {
        const auto other = static_cast<KeyMapAction>(i);
        // The tool wheel and the mouse split share keys with the keyboard actions on purpose.
        if (other == Action::ToolWheel || other == Action::SplitJoint || other == action) continue;
        if (keyMapping[i] == keyCode) {
            Log::Info("already assigned to {}", kActions[i].name);
            return true;
        }
    }
    return false;
}

void SettingsManager::SetDefaultKeyMapping() {
    for (int i = 0; i < kKeyMapActionCount; ++i) keyMapping[i] = kActions[i].defaultCode;
}

void SettingsManager::ResetKeyCodeForAction(KeyMapAction action) {
    if (!ValidAction(action)) return;
    keyMapping[static_cast<size_t>(action)] = Info(action).defaultCode;
    Log::Info("Fixing keybind for {}", Info(action).name);
}

// The view points at a string literal from kActions, so it stays valid for the whole run; an
// invalid action gives an empty view.
std::string_view SettingsManager::KeyMapActionName(KeyMapAction action) {
    return ValidAction(action) ? Info(action).name : std::string_view();
}

// The switch has no default label, which lets compilers warn when a new action lacks a text. Count
// and out-of-range values fall through to "EMPTY".
std::string SettingsManager::GetDisplayStringForKeyMapAction(KeyMapAction action) const {
    using L = ScriptLocalization;
    switch (action) {
        case Action::StartStop: return L::StartSimulation();
        case Action::SelectDraw: return L::Draw___Build();
        case Action::DeleteStopDraw: return L::Select___Interrupt();
        case Action::ToolWheel: return L::ToolWheel();
        case Action::MoveModifier: return L::Move_Joint();
        case Action::DeleteModifier: return L::Delete();
        case Action::ToggleStress: return L::Stress_Visibility();
        case Action::ToggleGrid: return L::Grid();
        case Action::UndoKey: return L::Undo();
        case Action::MouseRotate: return L::Rotate_Camera();
        case Action::SplitJoint:
        case Action::SplitJointKeyboard: return L::Split_Joint();
        case Action::PauseSimulation: return L::Pause();
        case Action::DeleteSelection: return L::Delete_Selection();
        case Action::CutSelection: return L::Cut_Selection();
        case Action::CopySelection: return L::Copy_Selection();
        case Action::ClipboardFlipHorizontal: return L::Flip_Horizontal();
        case Action::ClipboardFlipVertical: return L::Flip_Vertical();
        case Action::Redo: return L::Redo();
        case Action::SpeedIncrease: return L::Increase_Simulation_Speed();
        case Action::SpeedDecrease: return L::Decrease_Simulation_Speed();
        case Action::LevelInfo: return L::Level_Info();
        case Action::Count: break;
    }
    return "EMPTY";
}

// Turns the quality step into a sample count: 3 gives 4, 2 gives 2, and any other value, negative
// ones included, gives 1.
int SettingsManager::AAQualityFor(int quality) {
    if (quality == 3) return 4;
    if (quality == 2) return 2;
    return 1;
}

// Computed from the field as it is now, whereas the cached count changes only in Awake and
// SaveChanges.
int SettingsManager::RenderTextureAAQuality() const { return AAQualityFor(aaQuality); }

std::string_view SettingsManager::UserNotificationName(Static::UserNotification n) {
    const int i = static_cast<int>(n);
    if (i < 0 || i >= static_cast<int>(kNotificationNames.size())) return {};
    return kNotificationNames[static_cast<size_t>(i)];
}

// A notice without a name cannot be dismissed, so it is shown each time; for the others the mere
// presence of the key hides them.
bool SettingsManager::ShouldShowUserNotification(Static::UserNotification n) const {
    const std::string_view name = UserNotificationName(n);
    return name.empty() || !PlayerPrefs::HasKey(std::string(name));
}

void SettingsManager::SetDontShowAgainOnUserNotification(Static::UserNotification n) {
    const std::string_view name = UserNotificationName(n);
    if (name.empty()) return;
    PlayerPrefs::SetInt(std::string(name), 1);
    PlayerPrefs::Save();
}

// Clears only the listed names; the pieces-removed choice has its own key and survives.
void SettingsManager::ResetNotifications() {
    for (std::string_view name : kNotificationNames) PlayerPrefs::DeleteKey(std::string(name));
    PlayerPrefs::Save();
}

void SettingsManager::SetSuppressPiecesRemovedNotification(bool value) {
    WriteBool(std::string(kSuppressPiecesRemovedKey), value);
    PlayerPrefs::Save();
}

// Unset, zero, negative or non-numeric values all show the notice; only a positive number
// suppresses it.
bool SettingsManager::ShouldShowPiecesRemovedNotification() const {
    return ReadInt(std::string(kSuppressPiecesRemovedKey), 0) <= 0;
}

// Judges the chosen name in the language field, not the language that was actually loaded. An
// empty name counts as English.
bool SettingsManager::IsEnglish() const {
    if (language.empty() || language == "en") return true;
    std::string lower = language;
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "english";
}

// Goes through SaveChanges, so other fields altered but not yet saved are committed as well.
void SettingsManager::SetLastPlayedLevel(std::string s) {
    lastPlayedLevel = std::move(s);
    SaveChanges();
}

// Tests the folder on each call and leaves replayPath alone, so the player's folder is used again
// as soon as it is usable.
std::string SettingsManager::ReplayFolderForWriting() const {
    return IsUsableReplayFolder(replayPath) ? replayPath : DefaultReplayPath();
}

// The folder name carries its own leading and trailing slash, so plain joining gives a full path.
std::string SettingsManager::DefaultReplayPath() {
    return AppPaths::DesktopFolder().string() + std::string(kReplayFolderName);
}

bool SettingsManager::IsUsableReplayFolder(const std::string& path) {
    // c_str() would end at an embedded null character, and access would then test a shorter path
    // than the one given.
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const std::filesystem::path folder(path);
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing. Relative paths are
    // refused because they depend on the working directory.
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return false;
    // Creating a file in a folder takes both write and search permission, hence the two flags.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace vz::game
