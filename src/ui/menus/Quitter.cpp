/*
 * Passes two control presses on, one to the application and one to the level manager.
 */
#include "ui/menus/Quitter.h"

#include "engine/scene/Application.h"
#include "levels/LevelManager.h"

namespace vz::game {

void Quitter::Quit() { Application::Quit(); }

void Quitter::LoadSandbox() { LevelManager::Instance()->LoadLevelByName(LevelManager::kSandboxLevel); }

}  // namespace vz::game
