// The world controller's persistence: the snapshot and rebuild of the bridge, undo and redo, the
// save and load commands, the automatic slots, the hand-over loads and the reset. The record work
// lives in BridgeRebuild, the replay of undo steps in BridgeHistory, the text format and slot
// paths in UserProgressManager.
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "creator/CreatorManager.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressManager.h"
#include "world/BridgeFeedback.h"
#include "world/BridgeHistory.h"
#include "world/BridgeRebuild.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;
using Records = std::vector<WorldBehaviourScript::ObjectSaveParameters>;

// Shared by the save methods that refuse an empty bridge.
constexpr const char* kEmptySaveError = "No parameters found when attempting save! WTF?";

// Null when no level is active; the helpers below turn that into an empty name or false, so their
// callers need no test of their own.
const LevelManager::Level* CurrentLevel() { return LevelManager::Instance()->CurrentActiveLevel(); }

std::string CurrentLevelName() {
    const LevelManager::Level* level = CurrentLevel();
    return level ? level->levelName : std::string();
}

bool CurrentIsWorkshopItem() {
    const LevelManager::Level* level = CurrentLevel();
    return level && level->fileType == FileType::WorkshopItem;
}

// Without an active level the answer is false for any list, so a caller that must exclude that
// case has to test CurrentLevel itself, as SaveToAutoSaveSlot does.
bool CurrentIsOneOf(std::initializer_list<Category> categories) {
    const LevelManager::Level* level = CurrentLevel();
    if (!level) return false;
    for (Category c : categories)
        if (level->levelCategory == c) return true;
    return false;
}

// The level's own event run-time, else the scene's; none without either.
NodeEventManager* LevelEvents(GameObject* level) {
    // Inactive children are searched as well. The result can be null, which is why the loads test
    // it before handing over controller settings.
    if (level)
        if (auto* own = level->GetComponentInChildren<NodeEventManager>(true)) return own;
    return NodeEventManager::For(nullptr);
}

// The records of a bridge save JSON; none for a text that holds no bridge.
Records ReadRecords(std::string_view json) {
    Records out;
    BridgeSaveCodec::ReadRecords(json, out);
    return out;
}
// For saves in their encoded text form; ReadRecords takes the JSON that comes out of the decoding.
Records ReadEncoded(std::string_view encoded) { return ReadRecords(BridgeSaveCodec::Decode(encoded)); }

// Undo and redo wait while a run, a tracer fill or a drawing lock goes on, or while the tutorial
// forbids them; otherwise the selection and any gesture end first.
bool BeginHistoryCommand(WorldBehaviourScript& world, bool tutorialForbids) {
    // Both refusals come before anything is changed, so a refused command leaves the selection and
    // a gesture in progress untouched.
    if (world.simulating || world.lockForFillTracing || world.drawingLocked) return false;
    // The tutorial's ban counts only while a tutorial is active; a flag left set afterwards blocks
    // nothing.
    if (world.Feedback().TutorialActive() && tutorialForbids) return false;
    world.DeselectAllObjects();
    world.InterruptDrawing();
    return true;
}

}  // namespace

// Created on first use. The const_cast is needed because const members such as SnapshotBridge come
// through here, while the helper takes a world it may change; the world object itself must
// therefore not be declared const.
BridgeRebuild& WorldBehaviourScript::Rebuild() const {
    if (!rebuild_) rebuild_ = std::make_shared<BridgeRebuild>(const_cast<WorldBehaviourScript&>(*this));
    return *rebuild_;
}

// Created on first use and then kept, since the recorded steps have to outlive a single command.
BridgeHistory& WorldBehaviourScript::History() {
    if (!history_) history_ = std::make_shared<BridgeHistory>(*this);
    return *history_;
}

// --- Records ---------------------------------------------------------------------------------------

std::vector<WorldBehaviourScript::ObjectSaveParameters> WorldBehaviourScript::SnapshotBridge() const {
    return Rebuild().Snapshot();
}

// A null pointer means that there is nothing to load and changes nothing. An empty list is still
// passed on to the rebuild.
void WorldBehaviourScript::LoadUserProgressFromParameters(const std::vector<ObjectSaveParameters>* records) {
    if (records) Rebuild().Load(*records);
}

void WorldBehaviourScript::SanitizeCurrentUserGroup() { Rebuild().Sanitize(); }

void WorldBehaviourScript::RecoverDeleteUndoOperation(const std::vector<ObjectSaveParameters>& operation, bool createUndo) {
    Rebuild().RecoverDeleteUndoOperation(operation, createUndo);
}

// --- Undo and redo -------------------------------------------------------------------------------

void WorldBehaviourScript::Undo(bool playSound) { History().Undo(playSound); }
void WorldBehaviourScript::Redo(bool playSound) { History().Redo(playSound); }

// Command behind the undo control: it passes the common gate, replays one step, then removes
// anchors that the step left without a piece. Listeners are told last, when the bridge is in its
// final state.
void WorldBehaviourScript::GUIUndo() {
    if (!BeginHistoryCommand(*this, Feedback().TutorialDisablesUndo())) return;
    Undo(true);
    RemoveOrphanAnchors(false);
    Messenger::Broadcast(StaticStrings::Undo);
}

void WorldBehaviourScript::GUIRedo() {
    // Same gate as undo but with the tutorial's separate flag for redo, so a tutorial can forbid
    // one and allow the other.
    if (!BeginHistoryCommand(*this, Feedback().TutorialDisablesRedo())) return;
    Redo(true);
    RemoveOrphanAnchors(false);
}

// --- Saves ---------------------------------------------------------------------------------------

bool WorldBehaviourScript::SaveUserProgressToNewFile(std::string_view displayName) {
    // The kind of level decides where the new save goes: a workshop item is filed under its
    // published id, a sandbox layout keeps its saves with the creator, and other levels are filed
    // under their name. An empty bridge is refused with false before any of them is touched.
    const std::string levelName = CurrentLevelName();
    Log::Info("Attempting save to {}", levelName);
    const Records records = SnapshotBridge();
    if (records.empty()) {
        Log::Error(kEmptySaveError);
        return false;
    }
    // Tested before the category, so a workshop item goes by its published id whatever category it
    // has.
    if (CurrentIsWorkshopItem())
        return UserProgressManager::SaveCampaignLevelProgress(
            records, std::to_string(LevelManager::Instance()->GetWorkshopPublishedFileID()), displayName);
    // The save is turned into text and given to the creator manager instead of being written to a
    // level's save file.
    if (CurrentIsOneOf({Category::Sandbox}))
        return CreatorManager::Instance()->AddNewSaveFile(UserProgressManager::SaveCampaignToString(records, displayName));
    return UserProgressManager::SaveCampaignLevelProgress(records, levelName, displayName);
}

// Replaces the save at a known path, so the kind of level plays no part. An empty bridge is
// refused, which keeps the existing file from being overwritten with nothing.
bool WorldBehaviourScript::SaveUserProgressOverwritingFile(const std::string& fullFilePath, std::string_view displayName) {
    Log::Info("Attempting save to {}", fullFilePath);
    const Records records = SnapshotBridge();
    if (records.empty()) {
        Log::Error(kEmptySaveError);
        return false;
    }
    return UserProgressManager::SaveCampaignLevelProgressToFullFilePath(records, fullFilePath, displayName);
}

// The sandbox form of overwriting: the old save is named by oldSaveFile and exchanged inside the
// creator manager, not at a path given by the caller.
bool WorldBehaviourScript::SaveSandboxUserProgressOverwritingFile(const std::string& oldSaveFile, std::string_view displayName) {
    const Records records = SnapshotBridge();
    if (records.empty()) {
        Log::Error(kEmptySaveError);
        return false;
    }
    return CreatorManager::Instance()->ReplaceSaveFile(UserProgressManager::SaveCampaignToString(records, displayName),
                                                       oldSaveFile);
}

// Writes whatever the snapshot holds; there is no test for an empty bridge here, so a caller that
// cares has to make it.
bool WorldBehaviourScript::SaveUserProgressToFile(const std::string& fullPath) {
    return UserProgressManager::SaveLevelProgressToFile(SnapshotBridge(), fullPath);
}

std::string WorldBehaviourScript::SaveUserProgressToBase64String() const {
    return UserProgressManager::SaveCampaignToString(SnapshotBridge(), "");
}

// The writer encodes whatever it is asked for, so this is the same text.
std::string WorldBehaviourScript::SaveUserProgressToJSON() const {
    return UserProgressManager::SaveCampaignToString(SnapshotBridge(), "", false);
}

// Used by the automatic slots. The gate is the money spent, not the number of records, so
// budgetSpent has to be current: after GUIReset has set it to 0, nothing is saved until it is
// counted again.
bool WorldBehaviourScript::SaveUserProgressToSaveFile(const std::string& levelNameOrPath, bool absolutePath) {
    Log::Info("Attempting save to {}", levelNameOrPath);
    if (budgetSpent <= 0) {
        Log::Info("No parameters found when attempting save!");
        return false;
    }
    const Records records = SnapshotBridge();
    // With absolutePath the text is a full file path; without it, it is a level name from which
    // the writer finds the place.
    return absolutePath ? UserProgressManager::SaveCampaignLevelProgressToFullFilePath(records, levelNameOrPath, "")
                        : UserProgressManager::SaveCampaignLevelProgress(records, levelNameOrPath, "");
}

void WorldBehaviourScript::SaveToAutoSaveSlot() {
    // Tutorials, sandbox layouts, workshop items and levels of category Other have no automatic
    // slot, and neither has a world without an active level.
    if (!CurrentLevel() || CurrentIsWorkshopItem() || CurrentIsOneOf({Category::Tutorial, Category::Other, Category::Sandbox}))
        return;
    // The slot helper returns a path, hence the true.
    SaveUserProgressToSaveFile(UserProgressManager::GetAutoSaveSlotForLevelName(CurrentLevelName()), true);
}

// Keeps the cheapest bridge built so far for the level. The slot is replaced only by a cheaper
// bridge, or when its content cannot be read.
void WorldBehaviourScript::SaveToBudgetSaveSlot() {
    const std::string levelName = CurrentLevelName();
    if (levelName.empty()) return;
    if (UserProgressManager::HasBudgetAutoSaveFileForLevelName(levelName)) {
        const std::string json =
            UserProgressManager::GetJSONStringForProgressFile(UserProgressManager::GetBudgetAutoSaveSlotForLevelName(levelName));
        // A slot whose bridge cannot be read holds nothing worth keeping: it is written again.
        const bool readable = !ReadRecords(json).empty();
        // Equal cost keeps the older bridge: with 900 in the slot, spending 900 or 950 returns
        // here, while 850 goes on to be written.
        if (readable && budgetSpent >= Utilities::CalculateBudgetFromJSON(json)) return;
        if (!readable) Log::Warning("The cheapest-bridge slot of {} cannot be read; it is written again", levelName);
    }
    // Unlike the automatic slot, this one is also kept for tutorials.
    if (CurrentIsWorkshopItem() || CurrentIsOneOf({Category::Other, Category::Sandbox})) return;
    SaveUserProgressToSaveFile(UserProgressManager::GetBudgetAutoSaveSlotForLevelName(levelName), true);
}

void WorldBehaviourScript::OnApplicationPause(bool paused) {
    // Saving happens on the way into the pause; the call with false, on resuming, does nothing.
    if (paused) SaveToAutoSaveSlot();
}

// --- Loads ---------------------------------------------------------------------------------------

void WorldBehaviourScript::GUILoadFromFullFilePath(const std::string& fullFilePath, bool changeUI) {
    // The standing bridge, its spent budget and any tutorial state are cleared before the new
    // records come in. changeUI lets the automatic load skip the stop of the feedback side.
    GUIReset();
    if (changeUI) Feedback().ImplicitStopFromLoading();
    LoadUserProgressFromFullFilePath(fullFilePath);
}

// Rebuilds the bridge and then reads the hydraulic controller's settings from the same file. It
// does not clear the world itself; GUILoadFromFullFilePath does that first.
void WorldBehaviourScript::LoadUserProgressFromFullFilePath(const std::string& fullFilePath) {
    Log::Info("Loading from {}", fullFilePath);
    const Records records = ReadRecords(UserProgressManager::GetJSONStringForProgressFile(fullFilePath));
    LoadUserProgressFromParameters(&records);
    if (NodeEventManager* events = LevelEvents(currentLevelGroup.get()))
        events->LoadHydraulicControllerJSON(UserProgressManager::GetHydraulicControllerSaveStringForProgressFile(fullFilePath));
    SanitizeCurrentUserGroup();
    // The check and the budget update come last; the check waits for the end of the frame and so
    // measures the sanitized bridge.
    CheckForModifiersAfterLoad();
    HackyUpdateBudgetAfterFrame();
}

// Same sequence as loading from a path, for a caller that holds the encoded save itself; the
// feedback side is always told to stop here.
void WorldBehaviourScript::GUILoadFromSaveFileString(std::string_view saveFile) {
    GUIReset();
    Feedback().ImplicitStopFromLoading();
    LoadUserProgressFromSaveFileString(saveFile);
}

void WorldBehaviourScript::LoadUserProgressFromSaveFileString(std::string_view saveFile) {
    const Records records = ReadEncoded(saveFile);
    LoadUserProgressFromParameters(&records);
    SanitizeCurrentUserGroup();
    CheckForModifiersAfterLoad();
    HackyUpdateBudgetAfterFrame();
}

void WorldBehaviourScript::GUILoadSolution() {
    GUIReset();
    // The resource is found by naming rule: a level called Alpha loads Solutions/Alpha_solution.
    LoadUserProgressFromResource("Solutions/" + CurrentLevelName() + "_solution");
    if (IsIntroLevel()) PrepareForSimulation();
}

// Loads a bridge shipped as a resource. No modifier check follows, so the level's limits are not
// lifted for it.
void WorldBehaviourScript::LoadUserProgressFromResource(std::string_view resourceName) {
    const Records records = UserProgressManager::Instance()->LoadLevelProgressFromResource(resourceName);
    LoadUserProgressFromParameters(&records);
    SanitizeCurrentUserGroup();
}

// Loads a bridge to be seen from the creator: after the rebuild it gets the same look that
// SwitchToCreatorMode gives, behind the layout, without contrast and with its active anchors in
// sandbox mode.
void WorldBehaviourScript::LoadUserProgressFromEncodedString(std::string_view encodedString) {
    const Records records = ReadEncoded(encodedString);
    LoadUserProgressFromParameters(&records);
    SanitizeCurrentUserGroup();
    if (NodeEventManager* events = LevelEvents(currentLevelGroup.get()))
        events->LoadHydraulicControllerJSON(UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(encodedString, false));
    // This depth has to agree with kCreatorUserGroupDepth in WorldBehaviourScriptSandbox.cpp, or
    // the bridge would jump when the creator is entered again.
    GetUserGroup()->transform()->SetPosition(Vector3{0.0f, 0.0f, 10.0f});
    if (const auto& bridge = PrefabManager::Instance()->defaultColorMaterialBridge) bridge->SetFloat("_Contrast", 0.0f);
    for (GameObject* go : GetAllAnchors(true))
        if (auto* anchor = go->GetComponent<AnchorBehaviourScript>(); anchor && go->activeInHierarchy()) anchor->SetToSandboxMode(true);
}

// --- Hand-over loads -----------------------------------------------------------------------------

void WorldBehaviourScript::StartHandOverLoads() {
    // The two requests are tested independently, so both routines can be started in the same call.
    if (LevelManager::Instance()->IsSetToAutoLoadSolution()) ForceLoadWorkshopSolution();
    if (SettingsManager::Instance()->ShouldLoadSaveFileFromReplay()) ForceLoadReplaySolution();
}

void WorldBehaviourScript::ForceLoadWorkshopSolution() {
    StartCoroutine("LoadWorkshopSolution", LoadWorkshopSolutionAtEndOfFrame());
}

void WorldBehaviourScript::ForceLoadReplaySolution() {
    StartCoroutine("LoadReplaySolution", LoadReplaySolutionAtEndOfFrame());
}

// Common part of the workshop and replay loads: pieces first, then the controller settings from
// the same text, then the clean-up. It calls no GUIReset and does not touch the stored request;
// clearing that is left to the routines.
void WorldBehaviourScript::LoadHandOverSaveString(const std::string& encoded) {
    const Records records = ReadEncoded(encoded);
    LoadUserProgressFromParameters(&records);
    if (NodeEventManager* events = LevelEvents(currentLevelGroup.get()))
        events->LoadHydraulicControllerJSON(UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(encoded, false));
    SanitizeCurrentUserGroup();
}

Routine WorldBehaviourScript::LoadWorkshopSolutionAtEndOfFrame() {
    // Asked for at creation: the level's anchors have their ids only once the controller started.
    do co_await Wait::EndOfFrame();
    while (!hasStarted());
    // Fetched after the wait, so the save that counts is the one stored at that moment. An empty
    // text ends the routine with the world unchanged.
    const std::string encoded = LevelManager::Instance()->GetWorkshopPublishedSaveFile();
    if (encoded.empty()) co_return;
    LoadHandOverSaveString(encoded);
    // The replay's stored save is dropped here too, so it does not stay behind as a request after
    // a workshop solution was loaded.
    SettingsManager::Instance()->ClearSaveFileFromReplay();
}

Routine WorldBehaviourScript::LoadReplaySolutionAtEndOfFrame() {
    // The wait comes before the test, so at least one end of frame passes even if the controller
    // has already started.
    do co_await Wait::EndOfFrame();
    while (!hasStarted());
    SettingsManager* settings = SettingsManager::Instance();
    // Held as a local string, so it stays valid when the settings are cleared below. Clearing
    // comes after the load and keeps the same replay from being loaded again by the next
    // hand-over.
    const std::string encoded = settings->GetSaveFileFromReplay();
    if (encoded.empty()) co_return;
    LoadHandOverSaveString(encoded);
    settings->ClearSaveFileFromReplay();
}

// Starts the automatic load only for ordinary levels in building mode and only when the player's
// autoload setting is on. The level is tested first, before the helpers that look at its kind.
void WorldBehaviourScript::LoadFromAutosaveSlot(bool fromTransition) {
    const LevelManager::Level* level = CurrentLevel();
    if (!level || TutorialActive() || IsIntroLevel() || creatorModeActive || CurrentIsOneOf({Category::Sandbox}) ||
        IsAudienceLevel() || CurrentIsWorkshopItem() || !SettingsManager::Instance()->autoload)
        return;
    StartCoroutine("LoadFromAutosaveSlot", LoadFromAutosaveSlotAtEndOfFrame(fromTransition));
}

Routine WorldBehaviourScript::LoadFromAutosaveSlotAtEndOfFrame(bool fromTransition) {
    // A frame after the set-up, as the runner places a bridge: in the set-up's own frame the level
    // is not settled yet, and the same bridge loaded then plays a different run (some break).
    co_await Wait::EndOfFrame();
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    // The name is read after the waits, so it belongs to the level active at that point. Without a
    // slot file the routine ends before GUIReset is reached, and the standing bridge is left
    // alone.
    const std::string levelName = CurrentLevelName();
    if (!UserProgressManager::HasAutoSaveFileForLevelName(levelName)) co_return;
    // False leaves out the stop that a load asked for by the player makes.
    GUILoadFromFullFilePath(UserProgressManager::GetAutoSaveSlotForLevelName(levelName), false);
    if (fromTransition) PrepareForSimulation();
}

// --- Reset and modifiers -------------------------------------------------------------------------

void WorldBehaviourScript::GUIReset() {
    // A gesture in progress is ended before the pieces it may be working on are removed.
    InterruptDrawing();
    RemoveAllPieces(false);
    if (Feedback().TutorialActive() || Feedback().TutorialConstrainsExist()) Feedback().ResetTutorial();
    // Set directly instead of being counted, as no pieces are left. SaveUserProgressToSaveFile
    // refuses to write while this is 0, so an emptied world does not overwrite an automatic slot.
    budgetSpent = 0;
    UpdateBudgetUI();
}

void WorldBehaviourScript::CheckForModifiersAfterLoad() {
    StartCoroutine("CheckForModifiersAfterLoadRoutine", CheckForModifiersAfterLoadRoutine());
}

// Lifts the limits that a loaded bridge already exceeds, so that it can be used as it is.
// Materials and budget are judged separately, and either can be lifted alone.
Routine WorldBehaviourScript::CheckForModifiersAfterLoadRoutine() {
    co_await Wait::EndOfFrame();
    if (AreWeOverResourced()) {
        // Set before the tools are reset and the parameters applied again, so that both steps
        // already see the lifted limit.
        unlimitedMaterials = true;
        Feedback().ResetToDefaults();
        if (LevelParametersScript* parameters = levelParameters.get()) ApplyLevelParameters(*parameters);
    }
    const int32_t budget = GetTotalBudgetAvailable();
    // A level without a budget is unlimited already.
    if (budget <= 0) co_return;
    const float available = static_cast<float>(budget);
    // The budget is lifted only beyond one and a half times its amount. With 10000 available the
    // bound is 15000: a bridge of 12000 is over budget but keeps the limit, 15000 gives a headroom
    // of 0 and keeps it too, and 15001 lifts it.
    const float headroom = available * 0.5f + available - static_cast<float>(CalculateTotalSpentMoney());
    if (headroom < 0.0f) {
        unlimitedBudget = true;
        // Zero is the value that stands for no budget limit, the same one the early return above
        // relies on.
        SetBudgetAvailable(0);
    }
}

}  // namespace vz::game
