#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Static.h"
#include "engine/math/Vector2.h"
#include "levels/NodeSystem.h"

namespace vz::game {

// The level model: everything that describes a level apart from the player's bridge, plus the bridge
// saves that travel with it. Written and read as one JSON document, the level file: the text of the
// built-in JSON levels, the content of sandbox layout files and the level part of audience payloads.
//
// Nested records are plain values. Their defaults are the values a file that leaves a member out
// reads as; a new record's own values are set on LevelConfig's members. Fields that a file may hold
// as "no value" (texts, outlines, the event graph) are optional and written as null when empty.
class LevelConfig {
public:
    struct Resources {
        int32_t budget = 0;  // 0 is unlimited; below 0 counts as 0 when applied
        // Pieces the player may place; below 0 counts as 99 when applied, 0 offers no tool.
        int32_t numRoads = 0;
        int32_t numSegments = 0;        // wood
        int32_t numSegmentsStrong = 0;  // steel
        int32_t numPistons = 0;
        int32_t numRopes = 0;
        int32_t numCablesStrong = 0;  // steel cable

        Resources() = default;
        Resources(int32_t budget_, int32_t numRoads_, int32_t numSegments_, int32_t numSegmentsStrong_,
                  int32_t numPistons_, int32_t numRopes_, int32_t numCables_)
            : budget(budget_), numRoads(numRoads_), numSegments(numSegments_), numSegmentsStrong(numSegmentsStrong_),
              numPistons(numPistons_), numRopes(numRopes_), numCablesStrong(numCables_) {}
        bool operator==(const Resources&) const = default;
    };

    struct TerrainLayout {
        std::optional<std::string> layoutName;
        Static::TerrainType terrainType = Static::TerrainType::Start;
        int32_t index = 0;  // terrain template of a start or end piece
        int32_t middleWidth = 4;  // width of a middle piece
        std::optional<std::vector<Vector2>> points;  // the collider outline
        Vector2 pos;
        bool operator==(const TerrainLayout&) const = default;
    };

    struct Anchor {
        int32_t id = 0;
        Vector2 pos;
        bool operator==(const Anchor&) const = default;
    };

    struct VehicleEvent {
        Static::VehicleType vehicleType = Static::VehicleType::Car;
        Vector2 pos;
        int32_t group = 0;        // the event's group in the event graph
        int32_t targetGroup = 0;  // target id of the flags and checkpoints it drives to
        float speedMultiplier = 0.0f;
        bool flipped = false;  // drives the other way
        float rotation = 0.0f;  // degrees
        float weightMultiplier = 1.0f;
        float delay = 0.0f;  // seconds
        bool orderCheckpoints = false;
        bool operator==(const VehicleEvent&) const = default;
    };

    struct ShipEvent {
        Static::ShipType shipType = Static::ShipType::TugBoat;
        Vector2 pos;
        int32_t group = 0;
        float delay = 0.0f;
        bool operator==(const ShipEvent&) const = default;
    };

    struct AirplaneEvent {
        Static::AirplaneType planeType = Static::AirplaneType::Biplane;
        Vector2 pos;
        int32_t group = 0;
        float delay = 0.0f;
        bool operator==(const AirplaneEvent&) const = default;
    };

    struct PistonEvent {
        int32_t group = 0;
        float delay = 0.0f;
        bool operator==(const PistonEvent&) const = default;
    };

    struct RetriggerEvent {
        int32_t checkpointId = 0;  // the checkpoint whose reverse and speed settings it takes
        int32_t group = 0;
        int32_t targetId = 0;  // target id of the vehicles it restarts
        float delay = 0.0f;
        bool operator==(const RetriggerEvent&) const = default;
    };

    struct Scenery {
        Static::SceneryType sceneryType = Static::SceneryType::Rock_1;
        Vector2 pos;
        Vector2 size;  // the scale
        bool operator==(const Scenery&) const = default;
    };

    struct TargetFlag {
        Vector2 pos;
        int32_t id = 0;  // target id
        bool operator==(const TargetFlag&) const = default;
    };

    struct Checkpoint {
        Vector2 pos;
        int32_t id = 0;
        int32_t targetId = 0;
        int32_t triggerGroupId = 0;  // the event group it starts
        bool stop = false;
        bool reverse = false;
        bool changeSpeed = false;
        float changeSpeedAmount = 0.0f;
        bool operator==(const Checkpoint&) const = default;
    };

    struct CustomShape {
        Vector2 pos;
        Vector2 size;  // the scale
        bool isDynamic = false;
        float mass = 0.0f;
        std::optional<std::vector<Vector2>> points;  // the outline
        bool collideWithRoad = true;
        bool operator==(const CustomShape&) const = default;
    };

    std::optional<std::string> description = std::string("New Bridge");
    Static::Theme theme = Static::Theme::Alpine;
    bool themeSet = false;  // whether theme was chosen; layouts without it read as the sandbox theme
    bool unbreakable = false;
    bool hydroController = false;  // the hydraulics controller tool is offered
    Resources resources{0, 99, 99, 99, 99, 99, 99};
    std::vector<Anchor> anchors;
    std::vector<TerrainLayout> terrains;
    std::vector<VehicleEvent> vehicleEvents;
    std::vector<ShipEvent> shipEvents;
    std::vector<AirplaneEvent> airplaneEvents;
    std::vector<PistonEvent> pistonEvents;
    std::vector<RetriggerEvent> retriggerEvents;
    std::vector<Scenery> scenery;
    std::vector<TargetFlag> targetFlags;
    std::vector<Checkpoint> checkpoints;
    std::vector<CustomShape> customShapes;
    uint64_t workshopID = 0;  // the published workshop item, 0 when none
    // Encoded bridge saves, kept unchanged; the first is loaded with the level.
    std::vector<std::string> saveFiles;
    std::optional<NodeSystem> nodeSystem;

    // Builders: each appends one element, unchecked.
    void AddTerrainLayout(std::string name, Vector2 pos, Static::TerrainType terrainType, int32_t index,
                          int32_t middleWidth, std::vector<Vector2> colliderPoints);
    void AddAnchorAtPosition(Vector2 pos, int32_t id);
    void AddVehicleEvent(Static::VehicleType vehicleType, Vector2 pos, int32_t groupId, int32_t targetId,
                         float speedMultiplier, bool flipped, float rotation, float weightMultiplier, float delay,
                         bool orderCheckpoints);
    void AddShipEvent(Static::ShipType shipType, Vector2 pos, int32_t groupId, float delay);
    void AddAirplaneEvent(Static::AirplaneType planeType, Vector2 pos, int32_t groupId, float delay);
    void AddPistonEvent(int32_t groupId, float delay);
    void AddScenery(Static::SceneryType sceneryType, Vector2 pos, Vector2 size);
    void AddTargetFlag(Vector2 pos, int32_t id);
    void AddCheckpoint(Vector2 pos, int32_t id, int32_t targetId, int32_t triggerGroupId, bool stop, bool reverse,
                       bool changeSpeed, float speedAmount);
    void AddCustomShape(Vector2 pos, Vector2 size, bool isDynamic, float mass, std::vector<Vector2> points,
                        bool collideWithRoad);
    void AddRetriggerEvent(int32_t checkpointId, int32_t group, int32_t targetId, float delay);

    // The level file text: compact, every member written in order, empty values as null.
    std::string GETJsonRepresentation() const;
    // The record of a level file text, or none: for an empty text or null, and with a log line for
    // text that is not JSON, breaks the size or depth limits, or holds a value of the wrong type or
    // range. An enumeration value this version does not know is kept as written. A missing list
    // reads as empty. A read event graph is numbered at once.
    static std::optional<LevelConfig> LoadLevelConfigFromJSON(std::string_view jsonString);

    void SetNodeSystem(std::optional<NodeSystem> graph) { nodeSystem = std::move(graph); }

    // Bridge saves.
    void AddSaveFile(std::string text) { saveFiles.push_back(std::move(text)); }
    void ClearSaveFiles() { saveFiles.clear(); }
    // Removes the first entry equal to the text.
    void DeleteSaveFile(std::string_view text);
    // Puts saveFile in the place of the last entry equal to oldString.
    void ReplaceSaveFile(std::string saveFile, std::string_view oldString);
    int GetSaveFilesCount() const { return static_cast<int>(saveFiles.size()); }
    std::vector<std::string>& GetSaveFiles() { return saveFiles; }

    // The highest group of any vehicle, ship, airplane, piston or retrigger event; -1 without events.
    int GetHighestEventOrder() const;

    bool operator==(const LevelConfig&) const = default;
};

}  // namespace vz::game
