#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "progress/PlatformUtils.h"

namespace vz::game {

// The phone games service's interface. The service is not present here: every operation does
// nothing, so the world map's leaderboard and achievement buttons simply do nothing.
class PlayGamesManager : public Singleton<PlayGamesManager> {
public:
    void ShowLeaderboards() {}
    void ShowAchievements() {}
    void Activate() {}
    void TryInitSaves() {}
    // onLoaded is never called: no achievements load.
    void LoadAchievements(const std::function<void()>& onLoaded) { (void)onLoaded; }
    void CheckAchievements() {}
    void UnlockAchievement(PlatformUtils::Achievement ach, int percentage) {
        (void)ach;
        (void)percentage;
    }
    void OnAuthenticated(bool b, const std::string& s) {
        (void)b;
        (void)s;
    }
    void OnMessageReceived(const std::string& logString, const std::string& stackTrace, int type) {
        (void)logString;
        (void)stackTrace;
        (void)type;
    }
    // The service's id of an achievement: none here.
    static std::string GetAchievementId(PlatformUtils::Achievement ach);

    bool SavesAreReady() const { return savesAreReady_; }
    bool PermsAreReady() const { return permsAreReady_; }

private:
    bool savesAreReady_ = false;
    bool permsAreReady_ = false;
};

}  // namespace vz::game
