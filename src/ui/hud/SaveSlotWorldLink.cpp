/*
 * Answers the save slot dialog by forwarding each request to the live object that does the work.
 * Questions about the level read LevelManager's current level, loads and saves go to the scene's
 * world controller, slot replacement goes to the creator, and pictures go to the preview maker.
 * Nothing is cached, so each call works with the objects present at that moment. With no world
 * controller or creator in the scene, a request that needs it does nothing.
 */
#include "ui/hud/SaveSlotWorldLink.h"

#include "creator/CreatorManager.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"
#include "world/BridgePreviewMaker.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// Looked up anew on each call, so no pointer is kept across a scene change; the callers test the
// result for null.
WorldBehaviourScript* World() { return FindObjectOfType<WorldBehaviourScript>(false); }

}  // namespace

std::string SaveSlotWorldLink::LevelFolderName() const {
    const LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* level = levels->CurrentActiveLevel();
    // A workshop level is filed under its published id, so id 12345 gives "12345". Other levels
    // use their name, and having no current level gives an empty string.
    if (level && level->fileType == LevelManager::FileType::WorkshopItem)
        return std::to_string(levels->GetWorkshopPublishedFileID());
    return level ? level->levelName : std::string();
}

bool SaveSlotWorldLink::IsSandbox() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level && level->levelCategory == LevelManager::LevelCategory::Sandbox;
}

void SaveSlotWorldLink::LoadFromFullFilePath(const std::string& fullFilePath) {
    if (WorldBehaviourScript* world = World()) world->GUILoadFromFullFilePath(fullFilePath, true);
}

void SaveSlotWorldLink::LoadFromSaveFileString(const std::string& saveFile) {
    if (WorldBehaviourScript* world = World()) world->GUILoadFromSaveFileString(saveFile);
}

void SaveSlotWorldLink::SaveTo(const std::string& fullFilePath, const std::string& displayName) {
    if (WorldBehaviourScript* world = World()) world->GUISaveTo(fullFilePath, displayName);
}

void SaveSlotWorldLink::SaveToSandbox(const std::string& oldSaveFile, const std::string& displayName) {
    if (WorldBehaviourScript* world = World()) world->GUISaveToSandbox(oldSaveFile, displayName);
}

void SaveSlotWorldLink::SaveToNextSlot(const std::string& displayName) {
    if (WorldBehaviourScript* world = World()) world->GUISaveToNextSlot(displayName);
}

void SaveSlotWorldLink::ReplaceSandboxSave(const std::string& saveFile, const std::string& oldSaveFile) {
    if (auto* creator = FindObjectOfType<CreatorManager>(false)) creator->ReplaceSaveFile(saveFile, oldSaveFile);
}

void SaveSlotWorldLink::MakePreview(const std::string& saveJson, ui::Image* image) {
    BridgePreviewMaker::Instance()->MakePreviewForSaveFileIntoImage(saveJson, image);
}

}  // namespace vz::game
