#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class NodeEventManager;
class WorldBehaviourScript;

// What a run of a level came to: the record the headless runner prints and writes.
struct RunVerdict {
    struct BrokenPiece {
        int32_t id = 0;
        int32_t type = 0;
    };
    struct MaterialLimits {
        int32_t roads = 0, wood = 0, steel = 0, hydraulics = 0, ropes = 0, cables = 0;
    };

    std::string level;
    // "won", "failed", "timeout", or "running" while undecided.
    std::string result;
    // 0 when not won; else the completion state the level-complete panel shows (1 to 3).
    int32_t completionState = 0;
    double seconds = 0.0;
    int64_t frames = 0;
    int32_t budgetUsed = 0;
    int32_t budget = 0;
    MaterialLimits limits;
    double highestStressPercent = 0.0;
    std::vector<BrokenPiece> piecesBroken;
    std::vector<std::string> eventsCompleted;
    int32_t events = 0;

    // One line of JSON, members in the order above; the same verdict gives the same bytes.
    std::string ToJson() const;
    // The verdict a line of ToJson gives back; none for anything else.
    static std::optional<RunVerdict> FromJson(const std::string& line);
};

// Follows the world controller's runs frame by frame: the order in which the level's events
// complete, and the verdict of the last run started, kept when the world goes away.
class RunTracker {
public:
    // Once a frame, after the frame ran.
    void Poll();
    // The last run started, judged by the world's state; none while no run was started.
    const std::optional<RunVerdict>& Last() const { return last_; }
    // The world controller's state now: won once judged, failed after a failure, else `undecided`;
    // events as seen on the level the run was started on.
    RunVerdict Describe(const WorldBehaviourScript& world, const std::string& undecided) const;
    // The active world controller, as FindObjectOfType finds it; kept between frames while it lives.
    WorldBehaviourScript* World();

private:
    RunVerdict Describe(const WorldBehaviourScript& world, NodeEventManager* events, const std::string& undecided) const;
    // The event manager of the run's level, looked up again only when that level changes.
    NodeEventManager* RunEvents(const WorldBehaviourScript& world);

    Handle<WorldBehaviourScript> world_;
    Handle<GameObject> eventsLevel_;
    Handle<NodeEventManager> events_;
    int32_t runsSeen_ = 0;
    std::vector<std::string> completed_;
    std::vector<const void*> completedObjects_;
    // A win preloads the next level, which then becomes the world's current one, in the very frame
    // of the win: its events are not the run's.
    Handle<GameObject> runLevel_;
    std::optional<RunVerdict> last_;
};

}  // namespace vz::game
