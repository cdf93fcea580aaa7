/*
 * Turns the state of a level run into a verdict record, and that record into one line of JSON and
 * back. Poll is the per-frame entry: it finds the world, notices a new run by the world's run
 * counter, gathers newly completed events and replaces last_ while the world simulates. The public
 * Describe takes the same kind of snapshot on request, for the level remembered at the run's
 * start. Both meet in the private Describe, which reads the world and changes nothing in the
 * tracker.
 */
#include "app/lib/RunVerdict.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/EventScript.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// Two decimals are all a reader needs, and they print the same on every machine.
double Hundredths(double value) { return std::isfinite(value) ? std::round(value * 100.0) / 100.0 : 0.0; }

NodeEventManager* LevelEvents(const GameObject* level) {
    return level ? level->GetComponentInChildren<NodeEventManager>(true) : nullptr;
}

// A level without its own manager has the shared one, if any.
NodeEventManager* OrShared(NodeEventManager* own) { return own ? own : NodeEventManager::For(nullptr); }

}  // namespace

std::string RunVerdict::ToJson() const {
    // The ordered type keeps members as they are inserted; the plain json type sorts them by name
    // and would put "budget" before "level".
    nlohmann::ordered_json j;
    j["level"] = level;
    j["result"] = result;
    j["completionState"] = completionState;
    // Rounding happens on the way out, so 12.3456 is written as 12.35 and a value that is not
    // finite as 0. A verdict read back holds the rounded number.
    j["seconds"] = Hundredths(seconds);
    j["frames"] = frames;
    j["budgetUsed"] = budgetUsed;
    j["budget"] = budget;
    j["limits"] = {{"roads", limits.roads}, {"wood", limits.wood},   {"steel", limits.steel},
                   {"hydraulics", limits.hydraulics}, {"ropes", limits.ropes}, {"cables", limits.cables}};
    j["highestStressPercent"] = Hundredths(highestStressPercent);
    nlohmann::ordered_json broken = nlohmann::ordered_json::array();
    for (const BrokenPiece& p : piecesBroken) broken.push_back({{"id", p.id}, {"type", p.type}});
    j["piecesBroken"] = broken;
    j["eventsCompleted"] = eventsCompleted;
    j["events"] = events;
    // Names from files may hold anything: bad UTF-8 is replaced rather than failing the line.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Parsing without exceptions gives a discarded value for malformed text, which is no object and
// ends here. After that, a missing member or one of the wrong type throws from at or get and is
// caught below. Members it does not know are ignored.
std::optional<RunVerdict> RunVerdict::FromJson(const std::string& line) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        RunVerdict v;
        v.level = j.at("level").get<std::string>();
        v.result = j.at("result").get<std::string>();
        v.completionState = j.at("completionState").get<int32_t>();
        v.seconds = j.at("seconds").get<double>();
        v.frames = j.at("frames").get<int64_t>();
        v.budgetUsed = j.at("budgetUsed").get<int32_t>();
        v.budget = j.at("budget").get<int32_t>();
        const nlohmann::json& l = j.at("limits");
        // Filled by position, so this order must stay that of the fields in MaterialLimits.
        v.limits = {l.at("roads").get<int32_t>(), l.at("wood").get<int32_t>(), l.at("steel").get<int32_t>(),
                    l.at("hydraulics").get<int32_t>(), l.at("ropes").get<int32_t>(), l.at("cables").get<int32_t>()};
        v.highestStressPercent = j.at("highestStressPercent").get<double>();
        for (const nlohmann::json& p : j.at("piecesBroken"))
            v.piecesBroken.push_back({p.at("id").get<int32_t>(), p.at("type").get<int32_t>()});
        v.eventsCompleted = j.at("eventsCompleted").get<std::vector<std::string>>();
        v.events = j.at("events").get<int32_t>();
        return v;
    } catch (const nlohmann::json::exception&) {
        // The half-filled verdict is dropped, so a caller gets a complete record or none.
        return std::nullopt;
    }
}

// Falls back to the world's current level when no run's level is remembered or it is gone. Being
// const, it looks the manager up afresh and leaves the cached handles alone.
RunVerdict RunTracker::Describe(const WorldBehaviourScript& world, const std::string& undecided) const {
    const GameObject* level = runLevel_.get() ? runLevel_.get() : world.currentLevelGroup.get();
    return Describe(world, OrShared(LevelEvents(level)), undecided);
}

RunVerdict RunTracker::Describe(const WorldBehaviourScript& world, NodeEventManager* events,
                                const std::string& undecided) const {
    RunVerdict v;
    if (const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel()) v.level = level->levelName;
    // A judged run counts as won before the Fail state is looked at; the caller's word is used
    // when neither holds.
    if (world.RunJudged())
        v.result = "won";
    else if (world.simulationState == WorldBehaviourScript::SimulationState::Fail)
        v.result = "failed";
    else
        v.result = undecided;
    // Without a win, or without a stored state, the completion state stays 0.
    if (v.result == "won")
        if (auto state = world.LastCompletionState()) v.completionState = static_cast<int32_t>(*state);
    // Time and frames are measured up to this call, so describing the same run later gives larger
    // numbers.
    v.seconds = Time::timeAsDouble() - world.RunStartTime();
    v.frames = static_cast<int64_t>(Time::frameCount()) - static_cast<int64_t>(world.RunStartFrame());
    v.budgetUsed = world.CalculateTotalSpentMoney();
    v.budget = world.GetTotalBudgetAvailable();
    if (const LevelParametersScript* p = world.levelParameters.get())
        v.limits = {p->numRoads, p->numSegments, p->numSegmentsStrong, p->numPistons, p->numRopes, p->numCablesStrong};
    v.highestStressPercent = world.GetMaxStressDuringLastSimulationPercentage();
    for (const auto& broken : world.BrokenPiecesThisRun()) v.piecesBroken.push_back({broken.id, broken.objectType});
    // This list is gathered by Poll, so an event that completed since the last poll is not in it
    // yet.
    v.eventsCompleted = completed_;
    // Counts the manager's event objects whether completed or not, which gives the total to set
    // the completed list against.
    if (events) v.events = static_cast<int32_t>(events->EventObjects().size());
    return v;
}

WorldBehaviourScript* RunTracker::World() {
    WorldBehaviourScript* kept = world_.get();
    // An inactive controller is given up like a destroyed one. The new search may find none; the
    // handle is then empty and the next call searches again.
    if (!kept || kept->isDestroyed() || !kept->gameObject()->activeInHierarchy())
        world_ = kept = FindObjectOfType<WorldBehaviourScript>(false);
    return kept;
}

NodeEventManager* RunTracker::RunEvents(const WorldBehaviourScript& world) {
    GameObject* level = runLevel_.get() ? runLevel_.get() : world.currentLevelGroup.get();
    NodeEventManager* own = events_.get();
    // A level's manager stays its first one while it lives and stays inside the level.
    if (!level || level != eventsLevel_.get() || !own || own->isDestroyed() ||
        !own->transform()->IsChildOf(level->transform())) {
        eventsLevel_ = level;
        // The level's own manager is cached, never the shared one. A level without its own is
        // therefore searched again on each call and picks up a manager added later.
        events_ = own = LevelEvents(level);
    }
    return OrShared(own);
}

void RunTracker::Poll() {
    const WorldBehaviourScript* world = World();
    // Leaving here keeps last_ as it was, so the verdict outlives the world it came from.
    if (!world || world->RunsStarted() == 0) return;
    // A changed counter marks a new run, even when the previous one was never seen to stop. The
    // level must be taken before RunEvents below, which looks there first.
    if (world->RunsStarted() != runsSeen_) {
        runsSeen_ = world->RunsStarted();
        completed_.clear();
        completedObjects_.clear();
        runLevel_ = world->currentLevelGroup;
    }
    // After a stop the run's record stands as it was; the next start begins a new one.
    if (!world->simulating) return;
    NodeEventManager* events = RunEvents(*world);
    if (events)
        for (GameObject* go : events->EventObjects()) {
            const auto* event = go->GetComponent<EventScript>();
            if (!event || !event->HasCompleted()) continue;
            // HasCompleted stays true in later frames, so an event finished in frame 10 must not
            // be listed again in frame 11. Objects are compared, not names: two events with the
            // same flag string both appear.
            if (std::find(completedObjects_.begin(), completedObjects_.end(), go) != completedObjects_.end()) continue;
            completedObjects_.push_back(go);
            completed_.push_back(events->GetEventFlagString(go));
        }
    last_ = Describe(*world, events, "running");
}

}  // namespace vz::game
