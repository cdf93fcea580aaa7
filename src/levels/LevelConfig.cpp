/*
 * Appends records to a level, queries its event groups and bridge saves, and turns the whole model
 * into JSON text and back. Writing runs through one LevelJsonWriter, with the record lists sharing
 * the WriteList helper. Reading runs through one LevelJsonReader that carries the error state:
 * member reads go on after a problem, and the result is thrown away at the end unless the reader
 * is still ok. Member names are spelled out separately for writing and for reading, so a renamed
 * or added field has to change in both.
 */
#include "levels/LevelConfig.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelJsonWriter.h"

namespace vz::game {
namespace {

using Json = LevelJsonReader::Json;

// No value becomes null while an outline without points becomes an empty array, so the two stay
// distinct in the file.
void WritePoints(LevelJsonWriter& w, const std::optional<std::vector<Vector2>>& points) {
    if (!points) {
        w.Null();
        return;
    }
    w.BeginArray();
    for (Vector2 p : *points) w.Vector(p);
    w.EndArray();
}

void WriteText(LevelJsonWriter& w, const std::optional<std::string>& text) {
    if (text)
        w.String(*text);
    else
        w.Null();
}

// The braces of each element are written here, so the callback writes only keys and values. An
// empty list still writes its key, with an empty array.
template <typename T, typename WriteElement>
void WriteList(LevelJsonWriter& w, std::string_view key, const std::vector<T>& items, WriteElement&& write) {
    w.Key(key).BeginArray();
    for (const T& item : items) {
        w.BeginObject();
        write(item);
        w.EndObject();
    }
    w.EndArray();
}

// Enumerations go into the file as plain numbers. A cast without a lookup lets a value that has no
// enumerator pass through unchanged.
template <typename E>
int64_t Value(E e) {
    return static_cast<int64_t>(e);
}

// An empty view counts as whitespace too, since all_of is true for an empty range. The four
// characters are the whitespace that JSON itself allows.
bool OnlyWhitespace(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

// ---- Builders

void LevelConfig::AddTerrainLayout(std::string name, Vector2 pos, Static::TerrainType terrainType, int32_t index,
                                   int32_t middleWidth, std::vector<Vector2> colliderPoints) {
    // Fields are set by name, so their order in TerrainLayout does not matter here. layoutName
    // holds a value afterwards in any case: an empty name is written as an empty text, not as
    // null.
    TerrainLayout t;
    t.layoutName = std::move(name);
    t.terrainType = terrainType;
    t.index = index;
    t.middleWidth = middleWidth;
    t.points = std::move(colliderPoints);
    t.pos = pos;
    terrains.push_back(std::move(t));
}

// The braces fill Anchor in its declared order, id before pos, the reverse of the parameters.
void LevelConfig::AddAnchorAtPosition(Vector2 pos, int32_t id) { anchors.push_back({id, pos}); }

void LevelConfig::AddVehicleEvent(Static::VehicleType vehicleType, Vector2 pos, int32_t groupId, int32_t targetId,
                                  float speedMultiplier, bool flipped, float rotation, float weightMultiplier,
                                  float delay, bool orderCheckpoints) {
    // Values are matched to fields by position alone. Neighbours of the same type, such as groupId
    // and targetId, would swap without a compile error if the order in VehicleEvent changed.
    vehicleEvents.push_back(
        {vehicleType, pos, groupId, targetId, speedMultiplier, flipped, rotation, weightMultiplier, delay, orderCheckpoints});
}

void LevelConfig::AddShipEvent(Static::ShipType shipType, Vector2 pos, int32_t groupId, float delay) {
    shipEvents.push_back({shipType, pos, groupId, delay});
}

void LevelConfig::AddAirplaneEvent(Static::AirplaneType planeType, Vector2 pos, int32_t groupId, float delay) {
    airplaneEvents.push_back({planeType, pos, groupId, delay});
}

void LevelConfig::AddPistonEvent(int32_t groupId, float delay) { pistonEvents.push_back({groupId, delay}); }

void LevelConfig::AddScenery(Static::SceneryType sceneryType, Vector2 pos, Vector2 size) {
    scenery.push_back({sceneryType, pos, size});
}

void LevelConfig::AddTargetFlag(Vector2 pos, int32_t id) { targetFlags.push_back({pos, id}); }

void LevelConfig::AddCheckpoint(Vector2 pos, int32_t id, int32_t targetId, int32_t triggerGroupId, bool stop,
                                bool reverse, bool changeSpeed, float speedAmount) {
    checkpoints.push_back({pos, id, targetId, triggerGroupId, stop, reverse, changeSpeed, speedAmount});
}

void LevelConfig::AddCustomShape(Vector2 pos, Vector2 size, bool isDynamic, float mass, std::vector<Vector2> points,
                                 bool collideWithRoad) {
    customShapes.push_back({pos, size, isDynamic, mass, std::move(points), collideWithRoad});
}

void LevelConfig::AddRetriggerEvent(int32_t checkpointId, int32_t group, int32_t targetId, float delay) {
    retriggerEvents.push_back({checkpointId, group, targetId, delay});
}

// ---- Bridge saves and queries

void LevelConfig::DeleteSaveFile(std::string_view text) {
    // Only one entry goes even when duplicates exist: with a, b, a, deleting a leaves b, a. A text
    // that is not found changes nothing.
    auto it = std::find(saveFiles.begin(), saveFiles.end(), text);
    if (it != saveFiles.end()) saveFiles.erase(it);
}

void LevelConfig::ReplaceSaveFile(std::string saveFile, std::string_view oldString) {
    // Logged before the search, because the text may be moved from afterwards; the line therefore
    // appears even when nothing matches.
    Log::Info("{}", saveFile);
    // The search runs backwards, so with a, b, a, replacing a by c gives a, b, c, whereas
    // DeleteSaveFile would pick the first a. The new text takes over the old position, so the
    // order of the other saves is kept.
    auto it = std::find(saveFiles.rbegin(), saveFiles.rend(), oldString);
    if (it != saveFiles.rend()) *it = std::move(saveFile);
}

int LevelConfig::GetHighestEventOrder() const {
    // Starting at -1 keeps a level without events apart from one whose highest group is 0. Vehicle
    // groups 0 and 2 with a piston group 5 give 5; if all groups are negative the result is still
    // -1. The triggerGroupId of checkpoints is not counted.
    int highest = -1;
    auto consider = [&highest](int group) { highest = std::max(highest, group); };
    for (const auto& e : vehicleEvents) consider(e.group);
    for (const auto& e : shipEvents) consider(e.group);
    for (const auto& e : airplaneEvents) consider(e.group);
    for (const auto& e : pistonEvents) consider(e.group);
    for (const auto& e : retriggerEvents) consider(e.group);
    return highest;
}

// ---- Writing

std::string LevelConfig::GETJsonRepresentation() const {
    // Each Key call has to be followed by exactly one value, object or array, which is why an
    // absent value is written as null instead of being skipped.
    LevelJsonWriter w;
    w.BeginObject();
    w.Key("description");
    WriteText(w, description);
    w.Key("theme").Int(Value(theme));
    w.Key("themeSet").Bool(themeSet);
    w.Key("unbreakable").Bool(unbreakable);
    w.Key("hydroController").Bool(hydroController);

    w.Key("resources").BeginObject();
    w.Key("budget").Int(resources.budget);
    w.Key("numRoads").Int(resources.numRoads);
    w.Key("numSegments").Int(resources.numSegments);
    w.Key("numSegmentsStrong").Int(resources.numSegmentsStrong);
    w.Key("numPistons").Int(resources.numPistons);
    w.Key("numRopes").Int(resources.numRopes);
    w.Key("numCablesStrong").Int(resources.numCablesStrong);
    w.EndObject();

    WriteList(w, "anchors", anchors, [&w](const Anchor& a) {
        w.Key("id").Int(a.id);
        w.Key("pos").Vector(a.pos);
    });
    WriteList(w, "terrains", terrains, [&w](const TerrainLayout& t) {
        w.Key("layoutName");
        WriteText(w, t.layoutName);
        w.Key("terrainType").Int(Value(t.terrainType));
        w.Key("index").Int(t.index);
        w.Key("middleWidth").Int(t.middleWidth);
        w.Key("points");
        WritePoints(w, t.points);
        w.Key("pos").Vector(t.pos);
    });
    WriteList(w, "vehicleEvents", vehicleEvents, [&w](const VehicleEvent& e) {
        w.Key("vehicleType").Int(Value(e.vehicleType));
        w.Key("pos").Vector(e.pos);
        w.Key("group").Int(e.group);
        w.Key("targetGroup").Int(e.targetGroup);
        w.Key("speedMultiplier").Float(e.speedMultiplier);
        w.Key("flipped").Bool(e.flipped);
        w.Key("rotation").Float(e.rotation);
        w.Key("weightMultiplier").Float(e.weightMultiplier);
        w.Key("delay").Float(e.delay);
        w.Key("orderCheckpoints").Bool(e.orderCheckpoints);
    });
    WriteList(w, "shipEvents", shipEvents, [&w](const ShipEvent& e) {
        w.Key("shipType").Int(Value(e.shipType));
        w.Key("pos").Vector(e.pos);
        w.Key("group").Int(e.group);
        w.Key("delay").Float(e.delay);
    });
    WriteList(w, "airplaneEvents", airplaneEvents, [&w](const AirplaneEvent& e) {
        w.Key("planeType").Int(Value(e.planeType));
        w.Key("pos").Vector(e.pos);
        w.Key("group").Int(e.group);
        w.Key("delay").Float(e.delay);
    });
    WriteList(w, "pistonEvents", pistonEvents, [&w](const PistonEvent& e) {
        w.Key("group").Int(e.group);
        w.Key("delay").Float(e.delay);
    });
    WriteList(w, "retriggerEvents", retriggerEvents, [&w](const RetriggerEvent& e) {
        w.Key("checkpointId").Int(e.checkpointId);
        w.Key("group").Int(e.group);
        w.Key("targetId").Int(e.targetId);
        w.Key("delay").Float(e.delay);
    });
    WriteList(w, "scenery", scenery, [&w](const Scenery& s) {
        w.Key("sceneryType").Int(Value(s.sceneryType));
        w.Key("pos").Vector(s.pos);
        w.Key("size").Vector(s.size);
    });
    WriteList(w, "targetFlags", targetFlags, [&w](const TargetFlag& f) {
        w.Key("pos").Vector(f.pos);
        w.Key("id").Int(f.id);
    });
    WriteList(w, "checkpoints", checkpoints, [&w](const Checkpoint& c) {
        w.Key("pos").Vector(c.pos);
        w.Key("id").Int(c.id);
        w.Key("targetId").Int(c.targetId);
        w.Key("triggerGroupId").Int(c.triggerGroupId);
        w.Key("stop").Bool(c.stop);
        w.Key("reverse").Bool(c.reverse);
        w.Key("changeSpeed").Bool(c.changeSpeed);
        w.Key("changeSpeedAmount").Float(c.changeSpeedAmount);
    });
    WriteList(w, "customShapes", customShapes, [&w](const CustomShape& s) {
        w.Key("pos").Vector(s.pos);
        w.Key("size").Vector(s.size);
        w.Key("isDynamic").Bool(s.isDynamic);
        w.Key("mass").Float(s.mass);
        w.Key("points");
        WritePoints(w, s.points);
        w.Key("collideWithRoad").Bool(s.collideWithRoad);
    });

    // The id is an unsigned 64-bit number, so it goes through UInt: values from 2^63 up do not fit
    // a signed 64-bit integer.
    w.Key("workshopID").UInt(workshopID);
    w.Key("saveFiles").BeginArray();
    for (const std::string& save : saveFiles) w.String(save);
    w.EndArray();
    w.Key("nodeSystem");
    if (nodeSystem)
        nodeSystem->WriteJson(w);
    else
        w.Null();
    w.EndObject();
    return w.Take();
}

// ---- Reading

std::optional<LevelConfig> LevelConfig::LoadLevelConfigFromJSON(std::string_view jsonString) {
    // Checked before parsing, so that a blank file ends with a warning instead of a parse error.
    if (OnlyWhitespace(jsonString)) {
        Log::Warning("Level file is empty; no level read");
        return std::nullopt;
    }
    LevelJsonReader r;
    std::optional<Json> root = r.Parse(jsonString);
    if (root && root->is_null()) {
        Log::Warning("Level file holds null; no level read");
        return std::nullopt;
    }
    // An array, a number or a text at the top level becomes a reader error here and so shares the
    // error exit below with failed parsing.
    if (root && !root->is_object()) r.Fail("", "is not a JSON object");
    if (!r.ok()) {
        Log::Error("Could not read level file: {}", r.error());
        return std::nullopt;
    }
    // This relies on Parse not leaving the reader ok when it returns nothing. The reference points
    // into root, which therefore has to outlive all the reads below.
    const Json& o = *root;

    // Null members keep the new record's values; absent ones take the values of a missing member.
    LevelConfig c;
    r.Text(o, "description", c.description);
    r.Enum(o, "theme", c.theme, Static::Theme::Alpine);
    r.Bool(o, "themeSet", c.themeSet, false);
    r.Bool(o, "unbreakable", c.unbreakable, false);
    r.Bool(o, "hydroController", c.hydroController, false);

    // Three cases differ here. A file without resources gets zero for every piece count, a null
    // keeps the budget of 0 and the 99 pieces set on LevelConfig, and an object is read member by
    // member. For example, an object with only a budget of 500 gives 500 and zero roads, not 99.
    if (!LevelJsonReader::Present(o, "resources")) {
        c.resources = Resources{};
    } else if (const Json* res = r.ObjectMember(o, "resources")) {
        // Read into a fresh record of zeros, so that none of the 99s of the new level show through
        // for a null or absent member.
        Resources read;
        r.Enter("resources");
        r.Int(*res, "budget", read.budget, 0);
        r.Int(*res, "numRoads", read.numRoads, 0);
        r.Int(*res, "numSegments", read.numSegments, 0);
        r.Int(*res, "numSegmentsStrong", read.numSegmentsStrong, 0);
        r.Int(*res, "numPistons", read.numPistons, 0);
        r.Int(*res, "numRopes", read.numRopes, 0);
        r.Int(*res, "numCablesStrong", read.numCablesStrong, 0);
        r.Leave();
        c.resources = read;
    }

    // Inside an element a null member leaves the zero value, an absent one the declared default.
    r.Records(o, "anchors", c.anchors, [&r](const Json& e, Anchor& a) {
        r.Int(e, "id", a.id, 0);
        r.Vector(e, "pos", a.pos);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "terrains", c.terrains, [&r](const Json& e, TerrainLayout& t) {
        // The declared default is 4, which a null would otherwise keep. Cleared first, the field
        // ends as 0 for null, 4 when absent and 7 for a written 7.
        t.middleWidth = 0;
        r.Text(e, "layoutName", t.layoutName);
        r.Enum(e, "terrainType", t.terrainType, Static::TerrainType::Start);
        r.Int(e, "index", t.index, 0);
        r.Int(e, "middleWidth", t.middleWidth, 4);
        r.Points(e, "points", t.points);
        r.Vector(e, "pos", t.pos);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "vehicleEvents", c.vehicleEvents, [&r](const Json& e, VehicleEvent& v) {
        // As with middleWidth, the declared default is not zero: a null has to find 0 here, while
        // an absent member still gives 1 through the last argument.
        v.weightMultiplier = 0.0f;
        r.Enum(e, "vehicleType", v.vehicleType, Static::VehicleType::Car);
        r.Vector(e, "pos", v.pos);
        r.Int(e, "group", v.group, 0);
        r.Int(e, "targetGroup", v.targetGroup, 0);
        r.Float(e, "speedMultiplier", v.speedMultiplier, 0.0f);
        r.Bool(e, "flipped", v.flipped, false);
        r.Float(e, "rotation", v.rotation, 0.0f);
        r.Float(e, "weightMultiplier", v.weightMultiplier, 1.0f);
        r.Float(e, "delay", v.delay, 0.0f);
        r.Bool(e, "orderCheckpoints", v.orderCheckpoints, false);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "shipEvents", c.shipEvents, [&r](const Json& e, ShipEvent& s) {
        r.Enum(e, "shipType", s.shipType, Static::ShipType::TugBoat);
        r.Vector(e, "pos", s.pos);
        r.Int(e, "group", s.group, 0);
        r.Float(e, "delay", s.delay, 0.0f);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "airplaneEvents", c.airplaneEvents, [&r](const Json& e, AirplaneEvent& a) {
        r.Enum(e, "planeType", a.planeType, Static::AirplaneType::Biplane);
        r.Vector(e, "pos", a.pos);
        r.Int(e, "group", a.group, 0);
        r.Float(e, "delay", a.delay, 0.0f);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "pistonEvents", c.pistonEvents, [&r](const Json& e, PistonEvent& p) {
        r.Int(e, "group", p.group, 0);
        r.Float(e, "delay", p.delay, 0.0f);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "retriggerEvents", c.retriggerEvents, [&r](const Json& e, RetriggerEvent& t) {
        r.Int(e, "checkpointId", t.checkpointId, 0);
        r.Int(e, "group", t.group, 0);
        r.Int(e, "targetId", t.targetId, 0);
        r.Float(e, "delay", t.delay, 0.0f);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "scenery", c.scenery, [&r](const Json& e, Scenery& s) {
        r.Enum(e, "sceneryType", s.sceneryType, Static::SceneryType::Rock_1);
        r.Vector(e, "pos", s.pos);
        r.Vector(e, "size", s.size);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "targetFlags", c.targetFlags, [&r](const Json& e, TargetFlag& f) {
        r.Vector(e, "pos", f.pos);
        r.Int(e, "id", f.id, 0);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "checkpoints", c.checkpoints, [&r](const Json& e, Checkpoint& k) {
        r.Vector(e, "pos", k.pos);
        r.Int(e, "id", k.id, 0);
        r.Int(e, "targetId", k.targetId, 0);
        r.Int(e, "triggerGroupId", k.triggerGroupId, 0);
        r.Bool(e, "stop", k.stop, false);
        r.Bool(e, "reverse", k.reverse, false);
        r.Bool(e, "changeSpeed", k.changeSpeed, false);
        r.Float(e, "changeSpeedAmount", k.changeSpeedAmount, 0.0f);
    }, LevelJsonReader::Damaged::Drop);
    r.Records(o, "customShapes", c.customShapes, [&r](const Json& e, CustomShape& s) {
        // Cleared because the declared default is true: null gives false, absent gives true. A new
        // field with a non-zero default needs the same kind of line before its read.
        s.collideWithRoad = false;
        r.Vector(e, "pos", s.pos);
        r.Vector(e, "size", s.size);
        r.Bool(e, "isDynamic", s.isDynamic, false);
        r.Float(e, "mass", s.mass, 0.0f);
        r.Points(e, "points", s.points);
        r.Bool(e, "collideWithRoad", s.collideWithRoad, true);
    }, LevelJsonReader::Damaged::Drop);

    r.UInt64(o, "workshopID", c.workshopID, 0);
    r.Texts(o, "saveFiles", c.saveFiles);

    // An absent graph and a null both leave the level without one.
    if (!LevelJsonReader::Present(o, "nodeSystem")) {
        c.nodeSystem.reset();
    } else if (const Json* graph = r.ObjectMember(o, "nodeSystem")) {
        r.Enter("nodeSystem");
        NodeSystem read = NodeSystem::ReadJson(*graph, r);
        r.Leave();
        // The check covers the whole document so far, so a mistake in an earlier list also keeps
        // the graph from being stored.
        if (r.ok()) c.nodeSystem = std::move(read);
    }

    // The single check for all the member reads above. By now c may be partly filled, but it is
    // dropped, so a caller gets a completely read level or none.
    if (!r.ok()) {
        Log::Error("Could not read level file: {}", r.error());
        return std::nullopt;
    }
    return c;
}

}  // namespace vz::game
