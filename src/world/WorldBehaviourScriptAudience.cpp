/*
 * Shares a streamer's level and bridge with viewers and brings their suggested bridges back. On
 * the streamer side, messenger events only raise a flag; a later check turns it into one
 * compressed push of the level record with the current bridge inside. On the viewer side, an
 * incoming payload rebuilds the level if its digest changed, then loads the bridge, and the
 * viewer's own edits go back as a suggestion. MD5 digests tie the two sides together: one for the
 * level without its bridge, one for the bridge last received, and others for the packed data.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "creator/CreatorManager.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelConfig.h"
#include "levels/LevelContainer.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/LevelToolTarget.h"
#include "levels/NodeEventManager.h"
#include "online/KelvaTwitchManager.h"
#include "progress/UserProgressManager.h"
#include "world/BridgeFeedback.h"
#include "world/SandboxFeedback.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;

// Returns a view, not a copy, so the string must stay alive and unmodified while the bytes are in
// use. Both callers pass local strings that outlast the compress call.
ByteView BytesOf(const std::string& text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// The level file record the streamer's payload carries for the current catalogue entry; none when
// the entry has no record to send.
std::optional<LevelConfig> StreamerLevelRecord(GameObject* levelGroup) {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    if (!level) return std::nullopt;
    const bool sandbox = level->levelCategory == Category::Sandbox;
    auto* container = levelGroup ? levelGroup->GetComponent<LevelContainer>() : nullptr;
    switch (level->fileType) {
        // File-backed levels are read again through the loader, and the live container then adds
        // its ghost terrains to the record. Without a container the record goes out as loaded.
        case FileType::JSON:
        case FileType::WorkshopItem: {
            std::optional<LevelConfig> record = LevelLoader::Instance()->GetLevelConfigFromLevel(*level);
            if (record && container) container->PopulateLevelConfigWithGhostTerrains(*record);
            return record;
        }
        // A sandbox scene is captured by the creator, because its contents come from editing. Any
        // other scene is described by its own container, and without one there is no record.
        case FileType::Scene:
            if (sandbox) return CreatorManager::Instance()->MakeLelConfig();
            if (container) return container->GenerateLevelConfig();
            return std::nullopt;
        case FileType::Placeholder:
            if (sandbox) return CreatorManager::Instance()->MakeLelConfig();
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// With no active level the answer is yes. Tutorials never qualify, and the Other category does so
// only for workshop items: Other with JSON gives false, Other with WorkshopItem gives true, and
// Sandbox with Scene gives true.
bool WorldBehaviourScript::KelvaTwitchLevelQualifies() {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    if (!level) return true;
    if (level->levelCategory == Category::Tutorial) return false;
    return level->levelCategory != Category::Other || level->fileType == FileType::WorkshopItem;
}

// --- Streamer session ----------------------------------------------------------------------------

void WorldBehaviourScript::KelvaTwitchEnabled() {
    Messenger::RemoveListener(StaticStrings::KelvaTwitchEnabled, this, &WorldBehaviourScript::KelvaTwitchEnabled);
    // Never twice: each push request marks through one listener.
    Messenger::RemoveListener(StaticStrings::KelvaTwitchNeedsPush, this, &WorldBehaviourScript::KelvaTwitchNeedsPushStreamer);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchDisabled, this, &WorldBehaviourScript::KelvaTwitchDisabled);
    Messenger::AddListener(StaticStrings::KelvaTwitchNeedsPush, this, &WorldBehaviourScript::KelvaTwitchNeedsPushStreamer);
    Messenger::AddListener(StaticStrings::KelvaTwitchDisabled, this, &WorldBehaviourScript::KelvaTwitchDisabled);
    KelvaTwitchNeedsPushStreamer();
    if (KelvaTwitchLevelQualifies()) KelvaTwitchManager::Instance()->processEvents = true;
}

// The reverse swap, leaving only the enabled listener so a later session can start again. Removing
// that listener before adding it keeps repeated calls from registering it twice.
void WorldBehaviourScript::KelvaTwitchDisabled() {
    Messenger::RemoveListener(StaticStrings::KelvaTwitchNeedsPush, this, &WorldBehaviourScript::KelvaTwitchNeedsPushStreamer);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchDisabled, this, &WorldBehaviourScript::KelvaTwitchDisabled);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchEnabled, this, &WorldBehaviourScript::KelvaTwitchEnabled);
    Messenger::AddListener(StaticStrings::KelvaTwitchEnabled, this, &WorldBehaviourScript::KelvaTwitchEnabled);
}

// Only marks the push as due. Several requests before the next check therefore collapse into a
// single payload.
void WorldBehaviourScript::KelvaTwitchNeedsPushStreamer() {
    if (KelvaTwitchLevelQualifies() && KelvaTwitchManager::Instance()->acceptingSuggestions) m_kelvaTwitchNeedsPush = true;
}

void WorldBehaviourScript::KelvaTwitchPushIfDue() {
    // Returning here leaves the flag set, so a push requested during loading or a transition is
    // delayed rather than lost.
    if (!m_kelvaTwitchNeedsPush || preloading || transitioning) return;
    // A level swap holds both groups until the old one goes.
    if (currentLevelGroup && oldLevelGroup) return;
    KelvaTwitchPerformPushStreamer();
}

// The flag is cleared on every path, including an inactive session, a level with no record and a
// failed compression. Nothing is retried until another request sets it.
void WorldBehaviourScript::KelvaTwitchPerformPushStreamer() {
    KelvaTwitchManager* client = KelvaTwitchManager::Instance();
    if (client->kelvaTwitchSessionActive) {
        if (std::optional<LevelConfig> record = StreamerLevelRecord(currentLevelGroup.get())) {
            // Saves are removed before the level digest is taken, so that digest depends on the
            // level alone. If the streamer only moves a bridge piece, it stays the same and
            // viewers skip the level rebuild.
            record->ClearSaveFiles();
            const std::string levelDigest = Utilities::MD5HashFor(record->GETJsonRepresentation());
            record->AddSaveFile(SaveUserProgressToJSON());
            const std::string json = record->GETJsonRepresentation();
            ByteBuffer archive = Utilities::CompressBytes(BytesOf(json));
            if (archive.empty()) {
                Log::Error("The level payload could not be packed; nothing is sent");
            } else {
                // The digest must be computed before the push, because the archive is moved into
                // that call.
                const std::string archiveDigest = Utilities::MD5HashFor(ByteView(archive));
                client->PushPayload(std::move(archive), archiveDigest, Utilities::MD5HashFor(json), levelDigest);
            }
        }
    }
    m_kelvaTwitchNeedsPush = false;
}

// --- Viewer --------------------------------------------------------------------------------------

bool WorldBehaviourScript::KelvaTwitchNeedsPushViewer() {
    if (GetAllSimulationObjects(false, false).empty()) return false;
    const std::string save = SaveUserProgressToJSON();
    // Hashes the JSON extracted from the save, the same form that is hashed when a payload is
    // loaded. Both sides must keep using that form or an untouched bridge would look edited.
    const std::string digest = Utilities::MD5HashFor(UserProgressManager::GetJSONFromSaveFileString(save));
    if (Utilities::MD5HashesMatch(digest, kelvaTwitchLatestLoadedStreamerBridgeMD5)) return false;

    KelvaTwitchManager* client = KelvaTwitchManager::Instance();
    KelvaTwitchManager::InfoPacket info{client->GetLoggedUser(), CalculateTotalSpentMoney()};
    const std::string infoJson = info.ToJSON();
    ByteBuffer archive = Utilities::CompressBytes(BytesOf(save), BytesOf(infoJson));
    if (archive.empty()) {
        Log::Error("The suggestion could not be packed; nothing is sent");
        return false;
    }
    const std::string archiveDigest = Utilities::MD5HashFor(ByteView(archive));
    // Sends the digest of the level this bridge was built on, as last received from the streamer.
    client->PushPayload(std::move(archive), archiveDigest, std::string(), latestLoadedLevelConfigMD5);
    return true;
}

// Removing first makes repeated calls with true leave one listener, so a payload is not loaded
// twice.
void WorldBehaviourScript::KelvaTwitchViewerListenForPayload(bool value) {
    Messenger::RemoveListener(StaticStrings::KelvaTwitchLoadPayload, this,
                              &WorldBehaviourScript::KelvaTwitchLoadLevelConfigFromPayload);
    if (value)
        Messenger::AddListener(StaticStrings::KelvaTwitchLoadPayload, this,
                               &WorldBehaviourScript::KelvaTwitchLoadLevelConfigFromPayload);
}

void WorldBehaviourScript::KelvaTwitchLoadLevelConfigFromPayload(const LevelConfig& levelConfig,
                                                                 const std::string& levelDigest) {
    // An unchanged digest skips the whole level rebuild and only the bridge below is refreshed.
    if (!Utilities::MD5HashesMatch(levelDigest, latestLoadedLevelConfigMD5)) {
        GameObject* level = currentLevelGroup.get();
        if (!level) {
            Log::Error("A streamer payload arrived without a level to build it into");
            return;
        }
        // Stored only after the level check above, so a payload that arrives with no level group
        // does not count as loaded.
        latestLoadedLevelConfigMD5 = levelDigest;
        _staticAnchors.clear();
        ClearAllLevelForLoading(true);
        ClearCurrentLevelGroup();
        LevelLoader::Instance()->LoadLevelConfigIntoLevelContainer(&levelConfig, level, false, false, true);
        LevelFinishedLoading(true);
        LevelLoader::SetLevelParametersFromLevelConfig(levelConfig, level);
        Sandbox().SetHydraulicToolEnabled(levelConfig.hydroController);
        // Budget and tools must follow the parameters of the newly built level, so they are taken
        // from its container before the budget and resource displays are updated.
        if (auto* container = level->GetComponent<LevelContainer>(); container && container->levelParameters) {
            levelParameters = container->levelParameters;
            budgetAvailable = levelParameters->budgetAvailable;
            SandboxToolTarget tools(*this);
            levelParameters->Setup(tools);
        }
        UpdateBudgetAfterEndOfFrame();
        UpdateResourceLimitUI();
    }

    // Only the first save is used, which is where the streamer's push puts its bridge. With no
    // save, this block leaves pieces and the stored bridge digest alone.
    if (!levelConfig.saveFiles.empty()) {
        const std::string& save = levelConfig.saveFiles.front();
        RemoveAllPieces(false);
        const std::vector<ObjectSaveParameters> records =
            UserProgressManager::Instance()->LoadLevelProgressFromEncodedString(save);
        // Remembers the bridge as received, so the viewer's push check can tell whether anything
        // has been changed since.
        kelvaTwitchLatestLoadedStreamerBridgeMD5 = Utilities::MD5HashFor(UserProgressManager::GetJSONFromSaveFileString(save));
        LoadUserProgressFromParameters(&records);
        CurrentLevelEvents()
            ->LoadHydraulicControllerJSON(UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(save, false));
        SanitizeCurrentUserGroup();
        UpdateBudgetAfterEndOfFrame();
    }
    Sandbox().KelvaTwitchPayloadRefreshed();
    kelvaTwitchViewerEditing = true;
}

// --- Streamer loading a suggestion ---------------------------------------------------------------

void WorldBehaviourScript::KelvaTwitchLoadSuggestion(const std::string& saveJson) {
    // A running simulation is stopped before its pieces are removed and replaced.
    if (simulating) Feedback().ImplicitStopFromLoading();
    RemoveAllPieces(false);
    const std::vector<ObjectSaveParameters> records = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(saveJson);
    LoadUserProgressFromParameters(&records);
    // The suggestion is plain JSON, hence true here, while the payload path passes false for its
    // encoded save.
    CurrentLevelEvents()
        ->LoadHydraulicControllerJSON(UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(saveJson, true));
    SanitizeCurrentUserGroup();
    UpdateBudgetAfterEndOfFrame();
}

// Empties the layout and events containers but keeps the level group itself, since the loader
// builds the new level into that same object. Without a container it does nothing.
void WorldBehaviourScript::ClearCurrentLevelGroup() {
    GameObject* level = currentLevelGroup.get();
    auto* container = level ? level->GetComponent<LevelContainer>() : nullptr;
    if (!container) return;
    for (GameObject* holder : {container->layoutContainer.get(), container->eventsContainer.get()}) {
        if (!holder) continue;
        Transform* t = holder->transform();
        // Detaching each child lowers the count, which is what ends the loop, whenever the destroy
        // takes effect. Taking the last child first, three children go in the order 2, 1, 0.
        while (t->childCount() > 0) {
            GameObject* child = t->GetChild(t->childCount() - 1)->gameObject();
            child->transform()->SetParent(nullptr);
            Destroy(child);
        }
    }
}

}  // namespace vz::game
