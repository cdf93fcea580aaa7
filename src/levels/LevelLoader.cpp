/*
 * Turns a catalogue entry or a level file into live scene content, and reads and writes the
 * sandbox layout files. Text is read with a size cap, parsed into a LevelConfig and built by
 * LoadLevelConfigIntoLevelContainer, which prepares the level object and hands over to Build;
 * scene entries bypass this and go to SceneManager. Build runs one pass per kind of element and
 * picks the creators by mode. Level parameters are not part of the build: they are applied by a
 * separate call, which callers of LoadFromLevelConfig make themselves.
 */
#include "levels/LevelLoader.h"

#include <system_error>

#include <algorithm>
#include <memory>

#include "core/GameResources.h"
#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "creator/CreatorManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/Time.h"
#include "levels/CampaignLevelScenes.h"
#include "tutorial/TutorialLevelScenes.h"
#include "levels/GhostTerrainComponent.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/LevelContainer.h"
#include "levels/LevelContentSetup.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BridgeLayers.h"
#include "world/BlueprintPrefabManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// An empty path means the folder could not be resolved, so the callers test for it before they
// append a name or touch the disk.
std::filesystem::path LevelLoader::LayoutFolder() {
    return AppPaths::Resolve(std::string(AppPaths::kInternalFilesRoot) + std::string(sandboxLayoutFolder));
}

// Saving and looking up by name both go through here, so both clean the name in the same way: "My
// Bridge!" is stored and found as MyBridge.kvl.
std::filesystem::path LevelLoader::SandboxLayoutPath(std::string_view layoutName) {
    std::filesystem::path folder = LayoutFolder();
    if (folder.empty()) return {};
    return folder / (Utilities::CleanInput(layoutName) + std::string(sandboxLayoutExtension));
}

std::vector<std::string> LevelLoader::GetSavedLayoutFileNames() {
    std::vector<std::string> names;
    std::filesystem::path folder = LayoutFolder();
    if (folder.empty() || !FileSystem::IsFolder(folder)) return names;
    for (const FileEntry& entry : FileSystem::List(folder)) {
        // IsFile is asked as well, because an entry that is not a folder need not be a regular
        // file.
        if (entry.isFolder || !FileSystem::IsFile(entry.path)) continue;
        if (entry.name.size() < sandboxLayoutExtension.size() || !entry.name.ends_with(sandboxLayoutExtension)) continue;
        names.push_back(entry.path.string());
    }
    return names;
}

bool LevelLoader::SandboxLayoutExist(std::string_view fileName) {
    std::filesystem::path path = SandboxLayoutPath(fileName);
    return !path.empty() && FileSystem::IsFile(path);
}

// Every failure returns the empty string, including a path that cannot be resolved or a folder
// that cannot be created; only the missing name and the failed write are logged here.
std::string LevelLoader::SaveLevelConfigToFile(const LevelConfig& levelConfig, std::optional<std::string_view> fileName,
                                               bool absolute) {
    if (!fileName) {
        Log::Warning("Saving layout without a name; nothing written");
        return {};
    }
    Log::Info("Saving layout {}", *fileName);

    std::filesystem::path path;
    if (absolute) {
        path = AppPaths::Resolve(*fileName);
        if (path.empty()) return {};
        std::filesystem::path parent = path.parent_path();
        // A path without a folder part has nothing to create, so an empty parent goes straight on
        // to the write.
        if (!parent.empty() && !FileSystem::CreateFolder(parent)) return {};
    } else {
        std::filesystem::path folder = LayoutFolder();
        // The folder is checked here because SandboxLayoutPath would give an empty path without
        // it, and the write must not be tried with one.
        if (folder.empty() || !FileSystem::CreateFolder(folder)) return {};
        path = SandboxLayoutPath(*fileName);
    }
    if (!FileSystem::WriteFileAtomic(path, levelConfig.GETJsonRepresentation())) {
        Log::Error("Could not save layout {}", path.string());
        return {};
    }
    return path.string();
}

std::optional<LevelConfig> LevelLoader::MakeLevelConfigForSandboxLevel(const LevelManager::Level& level,
                                                                       bool absolutePath) {
    if (level.fileType == LevelManager::FileType::Scene) return std::nullopt;
    // Only the by-name form tests for the file up front. With absolutePath a missing file shows up
    // as a failed read further down, under the other log message.
    if (!absolutePath && !SandboxLayoutExist(level.levelName)) {
        Log::Error("Could not load sandbox file {} while loading into sandbox mode", level.levelName);
        return std::nullopt;
    }
    std::filesystem::path path = absolutePath ? AppPaths::Resolve(level.levelName) : SandboxLayoutPath(level.levelName);
    if (path.empty()) return std::nullopt;
    // One byte over the reader's limit is enough for it to refuse the text.
    std::optional<std::string> text = FileSystem::ReadFile(path, LevelJsonReader::kMaxTextBytes + 1);
    if (!text) {
        Log::Error("Could not read layout file {}", path.string());
        return std::nullopt;
    }
    std::optional<LevelConfig> config = LevelConfig::LoadLevelConfigFromJSON(*text);
    // The test is on themeSet and not on the theme's value, so a theme the layout did choose is
    // kept whatever it is.
    if (config && !config->themeSet) config->theme = Static::Theme::Sandbox;
    return config;
}

// A value of -1 becomes 0 as a budget but 99 as a road count, while a 0 in the file stays 0 for
// both, so a count of 0 is kept apart from a negative one.
int LevelLoader::FixResourceAmountFromLevelConfig(int value, bool isBudget) {
    if (value >= 0) return value;
    return isBudget ? 0 : 99;
}

// The two searches differ when they fail: a given level object without the script is logged as an
// error and the rest of the scene is left alone, while a scene search that finds nothing ends
// silently.
void LevelLoader::SetLevelParametersFromLevelConfig(const LevelConfig& levelConfig, GameObject* levelObject) {
    LevelParametersScript* target = nullptr;
    if (levelObject) {
        auto found = levelObject->GetComponentsInChildren<LevelParametersScript>(true);
        if (found.empty()) {
            Log::Error("Didn't find levelParameters objects in hierarchy");
            return;
        }
        target = found.front();
    } else {
        target = FindObjectOfType<LevelParametersScript>(false);
        if (!target) return;
    }
    const LevelConfig::Resources& r = levelConfig.resources;
    // Only the budget passes true. With false a negative budget would turn into a limit of 99
    // instead of the 0 that stands for unlimited.
    target->budgetAvailable = FixResourceAmountFromLevelConfig(r.budget, true);
    target->numRoads = FixResourceAmountFromLevelConfig(r.numRoads, false);
    target->numSegments = FixResourceAmountFromLevelConfig(r.numSegments, false);
    target->numSegmentsStrong = FixResourceAmountFromLevelConfig(r.numSegmentsStrong, false);
    target->numPistons = FixResourceAmountFromLevelConfig(r.numPistons, false);
    target->numRopes = FixResourceAmountFromLevelConfig(r.numRopes, false);
    target->numCablesStrong = FixResourceAmountFromLevelConfig(r.numCablesStrong, false);
    target->hydraulicControllerEnabled = levelConfig.hydroController;
}

}  // namespace vz::game

// ---- Loading and building -------------------------------------------------------------------------

namespace vz::game {
namespace {

// Both ends are checked because a value read from a file may lie outside its enum: with a count of
// 3, 0 to 2 pass while -1 and 3 fail. Scenery and terrain give their bound as a cast number, which
// has to follow any change to those enums.
template <typename E>
bool Known(E value, E count) {
    return static_cast<int32_t>(value) >= 0 && static_cast<int32_t>(value) < static_cast<int32_t>(count);
}
bool KnownScenery(Static::SceneryType t) { return Known(t, static_cast<Static::SceneryType>(9)); }
bool KnownTerrain(Static::TerrainType t) { return Known(t, static_cast<Static::TerrainType>(3)); }

// Only logs; the calling loop has to leave the element out itself with continue.
void Skip(std::string_view what, int32_t value) {
    Log::Warning("Skipping {} of unknown type {} in the level file", what, value);
}

void PutAt(GameObject* go, Vector3 position) { go->transform()->SetPosition(position); }
// An empty container handle is allowed: the object is then left without this parent and the build
// goes on.
void ParentTo(GameObject* go, const Handle<GameObject>& container) {
    if (container) go->transform()->SetParent(container->transform(), true);
}
Vector3 At(Vector2 pos, float z = 0.0f) { return {pos.x, pos.y, z}; }

// The largest even number not above the rightmost terrain position, plus 2.
int WaterWidthFor(int rightmost) { return (rightmost >= 0 ? rightmost / 2 * 2 : 0) + 2; }

}  // namespace

// Looked up on each call, so a builder given through SetSandboxBuilder takes effect at once and
// CreatorManager is reached only when none is set. The pointer is not owned here, so a builder
// must outlive its use by this loader.
SandboxBuilder& LevelLoader::Sandbox() const {
    if (sandboxBuilder) return *sandboxBuilder;
    return *CreatorManager::Instance();
}

std::optional<std::string> LevelLoader::ReadLevelText(std::string_view levelName) {
    // The name becomes part of a path, so it is checked before the path is formed; one with a
    // separator or a dot gives none without any read.
    if (!GameResources::IsPlainName(levelName)) return std::nullopt;
    std::filesystem::path path =
        AppPaths::ResourceFolder() / levelTextFolder / (std::string(levelName) + ".json");
    // The same one-byte allowance as for layout files, so that an oversized text reaches the
    // reader as too long.
    return FileSystem::ReadFile(path, LevelJsonReader::kMaxTextBytes + 1);
}

std::optional<LevelConfig> LevelLoader::GetLevelConfigFromLevel(const LevelManager::Level& level) const {
    switch (level.fileType) {
        // The levelName of a workshop item is the path of its file, hence true. With false it
        // would be cleaned and looked for in the layout folder.
        case LevelManager::FileType::WorkshopItem: return MakeLevelConfigForSandboxLevel(level, true);
        case LevelManager::FileType::JSON: {
            std::optional<std::string> text = ReadLevelText(level.levelName);
            if (!text) {
                Log::Error("Level Asset not found! {}", level.levelName);
                return std::nullopt;
            }
            return LevelConfig::LoadLevelConfigFromJSON(*text);
        }
        default: return std::nullopt;
    }
}

void LevelLoader::LoadLevel(const LevelManager::Level& level) {
    if (level.fileType == LevelManager::FileType::Scene) {
        // At once, so the level object is in place when the world controller starts, as a JSON
        // level's is; the campaign's and the tutorial's scenes are built from their level files.
        CampaignLevelScenes::EnsureRegistered();
        // Both registrations come before the load, as the name may belong to either a campaign or
        // a tutorial scene.
        TutorialLevelScenes::EnsureRegistered();
        SceneManager::LoadSceneNow(level.levelName, LoadSceneMode::Additive);
        return;
    }
    if (level.fileType == LevelManager::FileType::Placeholder) return;
    std::optional<LevelConfig> config = GetLevelConfigFromLevel(level);
    if (!config) return;
    LoadFromLevelConfig(*config, false, false);
    // With null the first active script in the scene is taken, so this has to come after the
    // build, which puts the new level object there.
    SetLevelParametersFromLevelConfig(*config, nullptr);
}

// Only scene and JSON entries lead to anything; other types and a missing next level return
// quietly. The JSON branch finishes its work within this call, whereas the scene branch starts a
// routine and can return before the scene is in.
void LevelLoader::LoadNextLevel() {
    const LevelManager::Level* next = LevelManager::Instance()->GetNextLevel();
    if (!next) return;
    if (next->fileType == LevelManager::FileType::Scene) {
        StartCoroutine(LoadLevelRoutine(LevelManager::Instance()->GetNextLevelName(), false));
        return;
    }
    if (next->fileType != LevelManager::FileType::JSON) return;
    // A missing text becomes an empty one, so the log shows size 0 and the parse below decides
    // whether to go on.
    std::string text = ReadLevelText(next->levelName).value_or(std::string());
    Log::Info("Loading JSON level with size {}", text.size());
    std::optional<LevelConfig> config = LevelConfig::LoadLevelConfigFromJSON(text);
    if (!config) return;
    GameObject* levelObject = LoadFromLevelConfig(*config, false, false);
    // Told after the build, as LoadLevelRoutine tells it after a scene is in, and with false
    // because a next level is not the first load.
    WorldBehaviourScript::Instance()->PreloadComplete(false);
    // The new object is passed because the current level is still in the world, and a search of
    // the scene could change that level's parameters instead.
    SetLevelParametersFromLevelConfig(*config, levelObject);
}

// levelName is taken by value so that the coroutine keeps its own copy across the wait; a view or
// reference could dangle once the caller has returned.
Routine LevelLoader::LoadLevelRoutine(std::string levelName, bool firstLoad) {
    const double started = Time::realtimeSinceStartup();
    Log::Info("{}", levelName);
    CampaignLevelScenes::EnsureRegistered();
    TutorialLevelScenes::EnsureRegistered();
    // An unknown scene ends the routine before the wait. PreloadComplete is not called in that
    // case, so the world controller hears nothing of it.
    if (!SceneManager::HasScene(levelName)) {
        Log::Error("Level scene {} not found", levelName);
        co_return;
    }
    // Shared, so a completion that arrives after this routine ended with its loader writes nowhere.
    auto loaded = std::make_shared<bool>(false);
    SceneManager::LoadSceneAsync(levelName, LoadSceneMode::Additive, [loaded](Scene*) { *loaded = true; });
    co_await Wait::Until([loaded] { return *loaded; });
    WorldBehaviourScript::Instance()->PreloadComplete(firstLoad);
    // Measured after PreloadComplete, so the logged time holds that call's work as well as the
    // scene load.
    Log::Info("Loading time: {}", Time::realtimeSinceStartup() - started);
}

// Null comes back only when the template gives no object. An object without a LevelContainer is
// still returned, so a result that is not null does not prove that content was built.
GameObject* LevelLoader::LoadFromLevelConfig(const LevelConfig& levelConfig, bool hideOnStart, bool intoSandboxMode) {
    GameObject* levelObject = PrefabManager::Instance()->levelObject.Instantiate();
    if (!levelObject) return nullptr;
    LoadLevelConfigIntoLevelContainer(&levelConfig, levelObject, hideOnStart, intoSandboxMode, false);
    return levelObject;
}

GameObject* LevelLoader::LoadEmptyLevel(bool intoSandboxMode) {
    GameObject* levelObject = PrefabManager::Instance()->levelObject.Instantiate();
    if (levelObject && intoSandboxMode) Sandbox().NewLevelLoading();
    return levelObject;
}

void LevelLoader::LoadLevelConfigIntoLevelContainer(const LevelConfig* levelConfig, GameObject* levelObject,
                                                    bool hideOnStart, bool intoSandboxMode, bool intoKelvaTwitch) {
    if (!levelConfig || !levelObject) return;
    auto* level = levelObject->GetComponent<LevelContainer>();
    if (!level) {
        Log::Error("The level object {} has no level container; nothing built", levelObject->name());
        return;
    }
    // Without an event manager the graph is left out and the rest of the level is still built.
    if (levelConfig->nodeSystem && level->eventManager) level->eventManager->SetNodeSystem(*levelConfig->nodeSystem);
    const BuildMode mode = intoSandboxMode ? BuildMode::Sandbox : intoKelvaTwitch ? BuildMode::Preview : BuildMode::Play;
    // The builder hears of the load and gets the theme before Build starts to create pieces
    // through it; Build closes the exchange with FinishedLoadingLevel.
    if (mode == BuildMode::Sandbox) {
        if (level->levelParameters) level->levelParameters->isSandbox = true;
        Sandbox().NewLevelLoading();
        Sandbox().SetThemeOnLoad(levelConfig->theme);
    }
    // Done before Build, so the content goes into containers that are already inactive.
    if (hideOnStart) {
        for (const Handle<GameObject>* container :
             {&level->configurationContainer, &level->layoutContainer, &level->eventsContainer})
            if (*container) (*container)->SetActive(false);
    }
    Build(*levelConfig, levelObject, mode);
}

// Needs a level object that has a LevelContainer: the caller has checked this, and the pointer is
// dereferenced here without a test. Each pass skips an element it cannot create and carries on, so
// one bad element does not cost the level the others.
void LevelLoader::Build(const LevelConfig& c, GameObject* levelObject, BuildMode mode) const {
    const LevelContainer& level = *levelObject->GetComponent<LevelContainer>();
    const Handle<GameObject>& layout = level.layoutContainer;
    const Handle<GameObject>& events = level.eventsContainer;
    const bool sandbox = mode == BuildMode::Sandbox, preview = mode == BuildMode::Preview;
    using Type = Static::TerrainType;

    int rightmost = 0;
    for (const LevelConfig::TerrainLayout& t : c.terrains) {
        // Taken before the type check, so a terrain that is skipped still counts toward the water
        // width. The start value of 0 means that terrain left of the origin does not pull it below
        // zero.
        rightmost = std::max(rightmost, Utilities::TruncateToInt(t.pos.x));
        if (!KnownTerrain(t.terrainType)) {
            Skip("terrain", static_cast<int32_t>(t.terrainType));
            continue;
        }
        const bool middle = t.terrainType == Type::Middle;
        if (sandbox) {
            // For a middle piece the index is derived from its width, so a width of 4 gives 4 / 2
            // - 1 = 1; other types pass the index stored in the file. The width is then set on the
            // container, for middle pieces only.
            GameObject* container = Sandbox().CreateSandboxLayout(t.terrainType, 0.0f, c.theme,
                                                                  middle ? t.middleWidth / 2 - 1 : t.index, t.middleWidth);
            if (!container) continue;
            if (middle) Sandbox().SetTerrainWidth(container, t.middleWidth);
            Sandbox().MoveToPosition(container, At(t.pos), true);
        } else if (preview) {
            // Preview draws terrain from its stored points alone. One without points is left out
            // with no log line, and theme, index and width play no part.
            if (!t.points) continue;
            GameObject* ghost = PrefabManager::Instance()->ghostTerrain.Instantiate();
            if (!ghost) continue;
            if (auto* component = ghost->GetComponent<GhostTerrainComponent>()) component->Make(*t.points);
            ParentTo(ghost, layout);
        } else {
            // Only the middle type is made to a width; the others are chosen by index.
            GameObject* piece = middle ? CreatorManager::CreateTerrainOfTypeAndThemeAndWidth(
                                             Type::Middle, c.theme, static_cast<float>(t.middleWidth))
                                       : CreatorManager::CreateTerrainOfTypeAndTheme(t.terrainType, c.theme, t.index);
            if (!piece) continue;
            ParentTo(piece, layout);
            PutAt(piece, At(t.pos));
        }
    }

    for (const LevelConfig::VehicleEvent& v : c.vehicleEvents) {
        if (!Known(v.vehicleType, Static::VehicleType::Count)) {
            Skip("vehicle event", static_cast<int32_t>(v.vehicleType));
            continue;
        }
        GameObject* event = nullptr;
        if (sandbox) {
            event = Sandbox().CreateSandboxVehicle(v.vehicleType, v.group);
            if (!event) continue;
            // Flip, target and rotation go through the builder here. Play does none of this in its
            // own branch and relies on the shared calls after the branches, which receive the
            // whole record.
            if (v.flipped) Sandbox().FlipHorizontal(event);
            Sandbox().SetTargetId(event, v.targetGroup);
            if (v.rotation != 0.0f) Sandbox().SetRotation(event, v.rotation);
        } else if (preview) {
            event = BlueprintPrefabManager::Instance()->GetPrefabForVehicleType(v.vehicleType).Instantiate();
            if (!event) continue;
            ParentTo(event, events);
            // Negating the x scale mirrors the vehicle and keeps its size: 1.5 becomes -1.5.
            if (v.flipped) {
                Vector3 s = event->transform()->localScale();
                event->transform()->SetLocalScale({-s.x, s.y, s.z});
            }
            // The layer is looked up by name, so the names have to be in place first. A negative
            // result, or a template without a child, leaves the layers as they are.
            BridgeLayers::EnsureNamed();
            const int vehicles = LayerMask::NameToLayer("Vehicles_1");
            if (event->transform()->childCount() > 0 && vehicles >= 0)
                event->transform()->GetChild(0)->gameObject()->SetLayer(vehicles);
        } else {
            event = CreatorManager::CreateVehicle(v.vehicleType);
            if (!event) continue;
            ParentTo(event, events);
        }
        PutAt(event, At(v.pos));
        LevelContentSetup::SetEventGroupAndTarget(event, v.group, v.targetGroup);
        // These closing steps are shared by all three modes; the last argument, true only in play,
        // is what tells them apart.
        LevelContentSetup::SetVehicleEventValues(event, v, mode == BuildMode::Play);
    }

    // Common ending for ships and airplanes. It accepts null, so both loops can pass in a
    // creator's result directly, whichever mode produced it.
    auto craft = [&](GameObject* event, int group, float delay, Vector2 pos) {
        if (!event) return;
        LevelContentSetup::SetEventGroupAndDelay(event, group, delay);
        ParentTo(event, events);
        PutAt(event, At(pos));
    };
    for (const LevelConfig::ShipEvent& s : c.shipEvents) {
        if (!Known(s.shipType, Static::ShipType::Count)) {
            Skip("boat event", static_cast<int32_t>(s.shipType));
            continue;
        }
        // The sandbox creator is given the group at creation and craft sets it again; in the other
        // two modes craft alone supplies it.
        craft(sandbox   ? Sandbox().CreateSandboxShip(s.shipType, s.group)
              : preview ? BlueprintPrefabManager::Instance()->GetPrefabForShipType(s.shipType).Instantiate()
                        : CreatorManager::CreateShip(s.shipType),
              s.group, s.delay, s.pos);
    }
    for (const LevelConfig::AirplaneEvent& a : c.airplaneEvents) {
        if (!Known(a.planeType, Static::AirplaneType::Count)) {
            Skip("aircraft event", static_cast<int32_t>(a.planeType));
            continue;
        }
        craft(sandbox   ? Sandbox().CreateSandboxAirplane(a.planeType, a.group)
              : preview ? BlueprintPrefabManager::Instance()->GetPrefabForAirshipType(a.planeType).Instantiate()
                        : CreatorManager::CreateAirplane(a.planeType),
              a.group, a.delay, a.pos);
    }

    // There is no preview branch, so a preview uses the play factory for these and for the
    // retrigger events. Neither kind is given a position.
    for (const LevelConfig::PistonEvent& p : c.pistonEvents) {
        GameObject* event = sandbox ? Sandbox().CreateSandboxPistonEvent(p.group) : CreatorManager::CreatePistonEvent();
        if (!event) continue;
        ParentTo(event, events);
        LevelContentSetup::SetEventGroupAndDelay(event, p.group, p.delay);
    }
    for (const LevelConfig::RetriggerEvent& r : c.retriggerEvents) {
        GameObject* event =
            sandbox ? Sandbox().CreateSandboxRetriggerEvent(r.group) : CreatorManager::CreateRetriggerEvent();
        if (!event) continue;
        ParentTo(event, events);
        LevelContentSetup::SetEventGroupAndDelay(event, r.group, r.delay);
        // Receives the checkpoint records and not their objects, which this method creates only in
        // a later pass.
        LevelContentSetup::SetRetriggerValues(event, r, c.checkpoints);
    }

    for (const LevelConfig::Anchor& a : c.anchors) {
        const Vector3 at = At(a.pos, -11.0f);
        GameObject* anchor = nullptr;
        if (sandbox) {
            anchor = Sandbox().CreateSandboxAnchor();
            if (!anchor) continue;
            PutAt(anchor, at);
        } else {
            // Outside the sandbox the position is given at creation, and origin takes the file's
            // flat position without the depth. The origin goes to the first script found at or
            // below the anchor, while isKinematic is set only if the root itself carries one.
            anchor = PrefabManager::Instance()->anchor.Instantiate(at, Quaternion::identity());
            if (!anchor) continue;
            if (auto* found = anchor->GetComponentInChildren<AnchorBehaviourScript>(true)) found->origin = a.pos;
            if (auto* root = anchor->GetComponent<AnchorBehaviourScript>()) root->isKinematic = true;
        }
        auto* found = anchor->GetComponentInChildren<AnchorBehaviourScript>(true);
        // An id below 1 counts as not set: with 0 the anchor keeps the id it was created with.
        if (a.id >= 1 && found) found->objectID = a.id;
        ParentTo(anchor, layout);
    }

    for (const LevelConfig::TargetFlag& f : c.targetFlags) {
        GameObject* flag = sandbox ? Sandbox().CreateSandboxTargetFlag()
                                   : PrefabManager::Instance()->targetFlag.Instantiate(At(f.pos), Quaternion::identity());
        if (!flag) continue;
        // The sandbox creator takes no position, so it is set here for both ways of creating the
        // flag.
        PutAt(flag, At(f.pos));
        LevelContentSetup::SetTargetFlagValues(flag, f.id);
        ParentTo(flag, layout);
    }
    for (const LevelConfig::Checkpoint& k : c.checkpoints) {
        GameObject* checkpoint = sandbox ? Sandbox().CreateSandboxCheckpoint() : CreatorManager::CreateCheckpoint();
        if (!checkpoint) continue;
        PutAt(checkpoint, At(k.pos));
        LevelContentSetup::SetCheckpointValues(checkpoint, k);
        // Comes after the position and the values, so the blueprint is updated from the finished
        // checkpoint.
        if (sandbox) Sandbox().UpdateBlueprint(checkpoint);
        ParentTo(checkpoint, layout);
    }

    for (const LevelConfig::CustomShape& s : c.customShapes) {
        GameObject* shape = sandbox ? Sandbox().CreateSandboxCustomShape(c.theme) : CreatorManager::CreateCustomShape();
        if (!shape) continue;
        PutAt(shape, At(s.pos));
        // The file gives only width and height, so the depth scale of the created object is read
        // first and kept.
        const Vector3 old = shape->transform()->localScale();
        shape->transform()->SetLocalScale({s.size.x, s.size.y, old.z});
        LevelContentSetup::SetCustomShapeValues(shape, s, c.theme);
        ParentTo(shape, layout);
    }

    for (const LevelConfig::Scenery& s : c.scenery) {
        if (!KnownScenery(s.sceneryType)) {
            Skip("scenery", static_cast<int32_t>(s.sceneryType));
            continue;
        }
        GameObject* item = sandbox ? Sandbox().CreateSandboxScenery(s.sceneryType) : CreatorManager::CreateScenery(s.sceneryType);
        if (!item) continue;
        PutAt(item, At(s.pos));
        const Vector3 old = item->transform()->localScale();
        // The sandbox uses the file's size as the scale itself, while the other modes multiply it
        // into the template's scale. With a template scale of 2 and a size of 1.5 the sandbox item
        // gets 1.5 and the play item 3.
        if (sandbox)
            item->transform()->SetLocalScale({s.size.x, s.size.y, old.z});
        else
            item->transform()->SetLocalScale({old.x * s.size.x, old.y * s.size.y, old.z});
        ParentTo(item, layout);
    }

    // The builder makes its own water from the plain rightmost value, and the return keeps a
    // second body from being added below. FinishedLoadingLevel stays last because it ends what
    // NewLevelLoading began.
    if (sandbox) {
        Sandbox().CreateMainWaterBody(static_cast<float>(rightmost));
        Sandbox().FinishedLoadingLevel();
        return;
    }
    const Prefab& waterTemplate = PrefabManager::Instance()->waterMesh2Units;
    GameObject* water = waterTemplate.Instantiate();
    if (!water) return;
    ParentTo(water, layout);
    // Preview stretches the mesh by the plain rightmost value, whereas play hands the controller
    // an even width: a rightmost of 7 gives 7 / 2 * 2 + 2 = 8 in integer division, and 6 gives 8
    // too.
    if (preview) {
        water->transform()->SetLocalScale({static_cast<float>(rightmost), 1.0f, 1.0f});
    } else if (auto* surface = water->GetComponent<KelvaWaterShaderController>()) {
        surface->waterWidth = WaterWidthFor(rightmost);
    }
}

}  // namespace vz::game
