/*
 * Broadcasts quit and pause to live components and holds the quit flags that other code polls.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRuntime.h"

namespace vz {

void Application::Quit() {
    // Cleared first, so a cancel left over from an earlier attempt cannot block this one.
    quitCancelled_ = false;
    ObjectRuntime::Instance().ForEachLive([](Component& c) { c.OnApplicationQuit(); });
    if (quitCancelled_) return;
    quitting_ = true;
    quitRequested_ = true;
}

void Application::SetPaused(bool paused) {
    ObjectRuntime::Instance().ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Application::Reset() {
    quitRequested_ = false;
    quitCancelled_ = false;
    quitting_ = false;
}

}  // namespace vz
