/*
 * Turns a JSON description of a world into level configurations, each with a bridge plan that is
 * checked against what the level offers. Each level is first rewritten as the JSON of a level
 * file, with type names replaced by numbers and defaults filled in, and then loaded by the
 * ordinary level loader. The plan is read last, because its checks need the level's anchors and
 * material counts. A problem is thrown as a refusal naming the key, and the public reader turns it
 * into an error text that starts with the level's name. Reading stops at the first problem, and no
 * partial world is returned.
 */
#include "app/lib/LevelDescription.h"

#include <array>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/storage/FileSystem.h"
#include "levels/TerrainTemplates.h"
#include "pieces/BaseConnectingPiece.h"

namespace vz::game {
namespace {

using Json = nlohmann::ordered_json;
using Brush = WorldBehaviourScript::BrushType;

// A name's position is the number written to the level file and cast to the vehicle type, so the
// order must follow that enum: "Van" gives 2. Inserting a name in the middle would shift the ones
// after it.
constexpr std::array<const char*, 21> kVehicleNames{
    "Car",  "StationWagon", "Van",    "SchoolBus", "MonsterTruck", "DumpTruck",    "Vespa",
    "OldCar", "MiniCooper", "IceCreamTruck", "Lorry", "LondonBus", "Police", "Taxi",
    "Ferrari", "Ape", "Beetle", "WreckingBall", "Chopper", "PennyFarthing", "SUV"};

// Position is the ship type's number, as with the vehicles: "Houseboat" gives 2.
constexpr std::array<const char*, 6> kShipNames{"TugBoat", "TugBoatSmall", "Houseboat", "Hoverboat", "Yacht",
                                                "ContainerShip"};
// Position is the scenery type's number: "Ramp" gives 3.
constexpr std::array<const char*, 9> kSceneryNames{"Rock_1",  "Rock_2",        "Rock_3",    "Ramp",    "Platform",
                                                   "HotAirBalloon", "BrickPile", "TopArch", "RockPile"};

// Material counts of the description and the level file's key for each.
constexpr std::array<std::pair<const char*, const char*>, 6> kMaterials{{{"road", "numRoads"},
                                                                        {"wood", "numSegments"},
                                                                        {"steel", "numSegmentsStrong"},
                                                                        {"hydraulic", "numPistons"},
                                                                        {"rope", "numRopes"},
                                                                        {"cable", "numCablesStrong"}}};
// Runs parallel to the materials above, and the same index is used in both. A material added to
// one list must be added to the other at the same place.
constexpr std::array<Brush, 6> kMaterialBrushes{Brush::BrushRoad,          Brush::BrushSegment, Brush::BrushSegmentStrong,
                                                Brush::BrushPiston,        Brush::BrushRope,    Brush::BrushCableStrong};

// A refusal: the message names the key; the level is added by the caller.
struct Refused {
    // Starts with the path of the key, such as "anchors[3]: off the 0.25 grid".
    std::string message;
};

// Position of an exact, case-sensitive match, or none.
template <size_t N>
std::optional<int> IndexOf(const std::array<const char*, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return std::nullopt;
}

// True for multiples of 0.25, with a small tolerance for float rounding: 2.75 * 4 is 11 and
// passes, while 2.7 * 4 is 10.8, 0.2 away from a whole number, and fails.
bool OnGrid(float v) { return std::isfinite(v) && std::fabs(v * 4.0f - std::round(v * 4.0f)) < 1e-4f; }

Vector2 ReadPoint(const Json& value, const std::string& key) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Refused{key + ": expected [x, y]"};
    Vector2 p{value[0].get<float>(), value[1].get<float>()};
    // Checked after the conversion, since a number that is valid JSON, such as 1e300, can be too
    // large for a float.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw Refused{key + ": not a finite point"};
    return p;
}

// The level file writes a point as an object with x and y, where the description writes [x, y].
Json Vector(Vector2 p) { return Json{{"x", p.x}, {"y", p.y}}; }

// A list element of the level file: [x, y] vectors become objects, type names their numbers.
Json Element(const Json& in, const std::string& key, const char* typeKey, std::optional<int> (*lookup)(std::string_view)) {
    if (!in.is_object()) throw Refused{key + ": expected an object"};
    // Starts from a copy, so keys not handled here pass through unchanged and unchecked to the
    // level loader.
    Json out = in;
    for (const char* vectorKey : {"pos", "size"})
        if (in.contains(vectorKey)) out[vectorKey] = Vector(ReadPoint(in[vectorKey], key + "." + vectorKey));
    if (typeKey && in.contains(typeKey)) {
        const Json& t = in[typeKey];
        // Only names are accepted; a type already given as a number is refused like an unknown
        // name. The lookup is called only when a type key was passed, so lists without types can
        // leave both null.
        std::optional<int> value = t.is_string() ? lookup(t.get<std::string>()) : std::nullopt;
        if (!value) throw Refused{key + "." + typeKey + ": unknown type " + t.dump()};
        out[typeKey] = *value;
    }
    return out;
}

// A custom shape of the level file: an outline (3 to 512 points, relative to its position, scaled
// by its size), fixed or falling when the run starts, meeting the vehicles' layer or the road's.
Json CustomShape(const Json& in, const std::string& key) {
    if (!in.is_object()) throw Refused{key + ": expected an object"};
    // Unlike the other list elements, a shape is rebuilt key by key, so an unknown key would be
    // lost without a word if it were not refused here.
    for (const auto& [name, value] : in.items())
        if (!IndexOf(std::array<const char*, 6>{"pos", "size", "isDynamic", "mass", "points", "collideWithRoad"}, name))
            throw Refused{key + "." + name + ": unknown key"};
    // An absent flag takes the fallback; any value other than true or false is refused, including
    // 0 and 1.
    auto flag = [&](const char* name, bool fallback) {
        if (!in.contains(name)) return fallback;
        if (!in[name].is_boolean()) throw Refused{key + "." + name + ": expected true or false"};
        return in[name].get<bool>();
    };
    // The position is required: when it is missing, the null put in its place fails the point
    // check. The size may be left out and is then 1 by 1.
    const Vector2 pos = ReadPoint(in.value("pos", Json()), key + ".pos");
    const Vector2 size = in.contains("size") ? ReadPoint(in["size"], key + ".size") : Vector2{1.0f, 1.0f};
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) throw Refused{key + ".size: above 0 both ways"};
    const bool dynamic = flag("isDynamic", false);
    // Zero also means that no mass was given. A fixed shape may keep it, but a nonzero mass must
    // be in range even when the shape does not fall.
    float mass = 0.0f;
    if (in.contains("mass")) {
        if (!in["mass"].is_number()) throw Refused{key + ".mass: expected a number"};
        mass = in["mass"].get<float>();
    }
    // The level creator offers masses of 1 to 1000; a falling shape needs one.
    if ((dynamic || mass != 0.0f) && !(mass >= 1.0f && mass <= 1000.0f))
        throw Refused{key + ".mass: a falling shape weighs 1 to 1000"};
    // A missing outline becomes null here and is refused by the list check below.
    const Json& points = in.value("points", Json());
    if (!points.is_array() || points.size() < 3 || points.size() > 512)
        throw Refused{key + ".points: an outline of 3 to 512 points"};
    Json outline = Json::array();
    // The same points twice: as vectors for the area test and as objects for the level file.
    std::vector<Vector2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        corners.push_back(ReadPoint(points[i], key + ".points[" + std::to_string(i) + "]"));
        outline.push_back(Vector(corners.back()));
    }
    // Sums the cross products around the closed outline, which gives twice the signed area. The
    // corners (0,0), (1,0), (0,1) give 0 + 1 + 0 = 1 for an area of 0.5, while three points on a
    // line give 0. The remainder joins the last corner to the first.
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The absolute value lets the outline run either way round.
    if (!(std::fabs(area) > 1e-4f)) throw Refused{key + ".points: an outline around some area"};
    // Each key is written out, defaults included, so the loader does not have to supply any for a
    // shape.
    return Json{{"pos", Vector(pos)},         {"size", Vector(size)}, {"isDynamic", dynamic},
                {"mass", mass},               {"points", outline},    {"collideWithRoad", flag("collideWithRoad", true)}};
}

// Plain functions around the template, to match the pointer type that the element reader takes.
std::optional<int> VehicleIndex(std::string_view n) { return IndexOf(kVehicleNames, n); }
std::optional<int> ShipIndex(std::string_view n) { return IndexOf(kShipNames, n); }
std::optional<int> SceneryIndex(std::string_view n) { return IndexOf(kSceneryNames, n); }

// A missing key gives an empty list, but a key that is present with anything other than a list,
// null included, is refused. Elements are numbered from 0 in the messages.
Json List(const Json& level, const char* key, const char* typeKey = nullptr,
          std::optional<int> (*lookup)(std::string_view) = nullptr) {
    Json out = Json::array();
    if (!level.contains(key)) return out;
    if (!level[key].is_array()) throw Refused{std::string(key) + ": expected a list"};
    for (size_t i = 0; i < level[key].size(); ++i)
        out.push_back(Element(level[key][i], std::string(key) + "[" + std::to_string(i) + "]", typeKey, lookup));
    return out;
}

// An absent optional key gives an empty text; a value of another type is refused whether the key
// is required or not.
std::string Text(const Json& level, const char* key, bool required) {
    if (!level.contains(key)) {
        if (required) throw Refused{std::string(key) + ": missing"};
        return {};
    }
    if (!level[key].is_string()) throw Refused{std::string(key) + ": expected a text"};
    return level[key].get<std::string>();
}

}  // namespace

// Categories without a case of their own, the tutorial among them, get the Alpine theme.
Static::Theme LevelDescriptionReader::ThemeFor(LevelManager::LevelCategory category) {
    switch (category) {
        case LevelManager::LevelCategory::Desert: return Static::Theme::Desert;
        case LevelManager::LevelCategory::Snow: return Static::Theme::SnowDrift;
        case LevelManager::LevelCategory::Ancient: return Static::Theme::Ancient;
        default: return Static::Theme::Alpine;
    }
}

namespace {

// Reads one level or throws. The steps depend on each other: the material counts and level anchors
// collected first are what the solution is checked against at the end.
LevelDescription ReadLevel(const Json& level, LevelManager::LevelCategory category) {
    LevelDescription d;
    d.name = Text(level, "name", true);
    d.title = Text(level, "title", true);
    d.lesson = Text(level, "lesson", true);
    // The level must already be in the catalogue, under the same name, category and title, so a
    // description cannot bring in a level that the catalogue lacks.
    const LevelManager::Level* entry = LevelManager::Instance()->GetLevelByName(d.name);
    if (!entry || entry->levelCategory != category) throw Refused{"name: no catalogue level of this world"};
    if (entry->displayName != d.title) throw Refused{"title: the catalogue calls it \"" + entry->displayName + "\""};
    if (level.contains("tags"))
        for (const Json& t : level["tags"]) d.tags.push_back(t.is_string() ? t.get<std::string>() : t.dump());

    // Built in the level file's own format, so that the loader below reads it like any other
    // level.
    Json file = Json::object();
    file["description"] = d.title;
    file["theme"] = static_cast<int>(LevelDescriptionReader::ThemeFor(category));
    file["themeSet"] = true;
    Json resources = Json{{"budget", 0}};
    const Json materials = level.value("materials", Json::object());
    if (!materials.is_object()) throw Refused{"materials: expected an object"};
    // Writes a count for each material, 0 when the description leaves it out, so the solution
    // check can look up any material's count.
    for (const auto& [name, fileKey] : kMaterials) {
        int count = 0;
        if (materials.contains(name)) {
            if (!materials[name].is_number_integer()) throw Refused{std::string("materials.") + name + ": expected a count"};
            count = materials[name].get<int>();
            if (count < 0 || count > 99) throw Refused{std::string("materials.") + name + ": a count is 0 to 99"};
        }
        resources[fileKey] = count;
    }
    // The loop above only asks for known names, so a misspelled material would pass as a count of
    // 0 without this check.
    for (const auto& [key, value] : materials.items())
        if (!IndexOf(std::array<const char*, 6>{"road", "wood", "steel", "hydraulic", "rope", "cable"}, key))
            throw Refused{"materials." + key + ": unknown material"};
    file["resources"] = resources;

    Json anchors = Json::array();
    // Level anchors in the order given. The solution refers to them by this position.
    std::vector<Vector2> fixed;
    if (level.contains("anchors")) {
        for (size_t i = 0; i < level["anchors"].size(); ++i) {
            const std::string key = "anchors[" + std::to_string(i) + "]";
            Vector2 p = ReadPoint(level["anchors"][i], key);
            if (!OnGrid(p.x) || !OnGrid(p.y)) throw Refused{key + ": off the 0.25 grid"};
            fixed.push_back(p);
            // Identifiers in the level file start at 1 while the solution's numbering starts at 0,
            // so anchor 0 of the description has id 1.
            anchors.push_back(Json{{"id", static_cast<int>(i) + 1}, {"pos", Vector(p)}});
        }
    }
    file["anchors"] = anchors;
    file["terrains"] = List(level, "terrains");
    // Checks the converted list, in which the terrain keys are still those of the description.
    for (size_t i = 0; i < file["terrains"].size(); ++i) {
        const Json& t = file["terrains"][i];
        // A missing type becomes -1 and is refused below, while a missing index counts as 0. The
        // index is only checked for start and end pieces, the width only for middle ones.
        const int type = t.value("terrainType", -1), index = t.value("index", 0);
        const std::string key = "terrains[" + std::to_string(i) + "]";
        if (type < 0 || type > 2) throw Refused{key + ".terrainType: 0 start, 1 end or 2 middle"};
        if (type != 2 && !((index >= 0 && index <= 5) || index == 98 || index == 99))
            throw Refused{key + ".index: no such terrain piece"};
        // A width without a piece would leave the level a terrain short, and its outline to the next one.
        const int width = t.value("middleWidth", 4);
        if (type == 2 && (width < 2 || width > TerrainTemplates::kMaxMiddleWidth))
            throw Refused{key + ".middleWidth: 2 to " + std::to_string(TerrainTemplates::kMaxMiddleWidth)};
    }
    Json vehicles = List(level, "vehicleEvents", "vehicleType", VehicleIndex);
    // Fills in a multiplier of 1 where none is given, so that a vehicle left plain runs at its own
    // speed and weight.
    for (Json& v : vehicles) {
        if (!v.contains("speedMultiplier")) v["speedMultiplier"] = 1.0f;
        if (!v.contains("weightMultiplier")) v["weightMultiplier"] = 1.0f;
    }
    file["vehicleEvents"] = vehicles;
    file["shipEvents"] = List(level, "shipEvents", "shipType", ShipIndex);
    // Written empty whatever the description holds; a list of that name in it is not read.
    file["airplaneEvents"] = Json::array();
    file["pistonEvents"] = List(level, "pistonEvents");
    file["retriggerEvents"] = List(level, "retriggerEvents");
    file["scenery"] = List(level, "scenery", "sceneryType", SceneryIndex);
    file["targetFlags"] = List(level, "targetFlags");
    file["checkpoints"] = List(level, "checkpoints");
    // These go through their own, stricter reader instead of the general list.
    file["customShapes"] = Json::array();
    if (level.contains("customShapes")) {
        if (!level["customShapes"].is_array()) throw Refused{"customShapes: expected a list"};
        for (size_t i = 0; i < level["customShapes"].size(); ++i)
            file["customShapes"].push_back(
                CustomShape(level["customShapes"][i], "customShapes[" + std::to_string(i) + "]"));
    }
    file["saveFiles"] = Json::array();
    // Copied as it stands, with no check of its content here.
    if (level.contains("nodeSystem")) file["nodeSystem"] = level["nodeSystem"];

    // Goes through text, so the level takes the same path as a level file and meets the loader's
    // own checks too.
    std::optional<LevelConfig> config = LevelConfig::LoadLevelConfigFromJSON(file.dump());
    if (!config) throw Refused{"level content: not a level file (see the log line above)"};
    d.config = std::move(*config);
    // Done on the loaded configuration, where the flag ids and target groups are final. Each
    // vehicle needs a goal flag with its group's id.
    for (size_t i = 0; i < d.config.vehicleEvents.size(); ++i) {
        const int target = d.config.vehicleEvents[i].targetGroup;
        bool flagged = false;
        for (const LevelConfig::TargetFlag& f : d.config.targetFlags) flagged = flagged || f.id == target;
        if (!flagged) throw Refused{"vehicleEvents[" + std::to_string(i) + "].targetGroup: no goal flag of that id"};
    }
    // Ships alone are enough; only a level with neither kind of event is refused.
    if (d.config.vehicleEvents.empty() && d.config.shipEvents.empty()) throw Refused{"vehicleEvents: a level needs an event"};

    // Optional: when it is absent the description keeps its default. Zero and negative values are
    // refused.
    if (level.contains("slack")) {
        if (!level["slack"].is_number() || level["slack"].get<float>() <= 0.0f) throw Refused{"slack: above 0"};
        d.slack = level["slack"].get<float>();
    }

    if (!level.contains("solution") || !level["solution"].is_object()) throw Refused{"solution: missing"};
    const Json& plan = level["solution"];
    if (plan.contains("anchors"))
        for (size_t i = 0; i < plan["anchors"].size(); ++i) {
            const std::string key = "solution.anchors[" + std::to_string(i) + "]";
            const Json& entry = plan["anchors"][i];
            // An anchor is either a bare [x, y] or an object with "pos" and an optional "split";
            // the message names the key that was actually read.
            const bool object = entry.is_object();
            Vector2 p = ReadPoint(object ? entry.value("pos", Json()) : entry, object ? key + ".pos" : key);
            if (!OnGrid(p.x) || !OnGrid(p.y)) throw Refused{key + ": off the 0.25 grid"};
            d.solution.anchors.push_back(p);
            // Added anchors are numbered after the level's own: with 4 level anchors, the added
            // anchor at index 1 is number 5.
            if (object && entry.value("split", false)) d.solution.split.push_back(static_cast<int>(fixed.size() + i));
        }
    // The numbering that pieces use: level anchors first, then the added ones. Changing this order
    // would make the plan's pieces join other anchors.
    std::vector<Vector2> all = fixed;
    all.insert(all.end(), d.solution.anchors.begin(), d.solution.anchors.end());
    if (plan.contains("split")) {
        // This list names level anchors only, as an added one is marked on its own entry. A level
        // without anchors leaves no valid number here.
        const Json& split = plan["split"];
        if (!split.is_array()) throw Refused{"solution.split: expected a list of anchors"};
        for (const Json& i : split) {
            if (!i.is_number_integer() || i.get<int>() < 0 || i.get<int>() >= static_cast<int>(fixed.size()))
                throw Refused{"solution.split: a level anchor is one of 0 to " + std::to_string(static_cast<int>(fixed.size()) - 1)};
            d.solution.split.push_back(i.get<int>());
        }
    }
    // Pieces used so far, by material index.
    std::map<int, int> used;
    const Json pieces = plan.value("pieces", Json::array());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string key = "solution.pieces[" + std::to_string(i) + "]";
        const Json& p = pieces[i];
        // Three entries, or four when the last is an object. The type tests run here so that the
        // conversions below cannot meet a wrong type.
        if (!p.is_array() || (p.size() != 3 && !(p.size() == 4 && p[3].is_object())) || !p[0].is_string() ||
            !p[1].is_number_integer() || !p[2].is_number_integer())
            throw Refused{key + ": expected [material, anchor, anchor] and at most an object of rate and halves"};
        std::optional<Brush> brush = LevelDescriptionReader::BrushForName(p[0].get<std::string>());
        if (!brush) throw Refused{key + ": unknown material " + p[0].dump()};
        const int a = p[1].get<int>(), b = p[2].get<int>();
        const int n = static_cast<int>(all.size());
        // Both ends must exist in the joined numbering and differ, so the distance below never
        // reads outside the list.
        if (a < 0 || b < 0 || a >= n || b >= n || a == b) throw Refused{key + ": anchors are two of 0 to " + std::to_string(n - 1)};
        const float length = Vector2::Distance(all[static_cast<size_t>(a)], all[static_cast<size_t>(b)]);
        // The margin keeps a piece of exactly the greatest length from being refused over float
        // rounding.
        if (length > BaseConnectingPiece::MaxObjectLengthForBrushType(*brush) + 1e-4f) throw Refused{key + ": too long"};
        // Needs no bound: the brush came from the same table by name, so it is always found.
        size_t m = 0;
        while (kMaterialBrushes[m] != *brush) ++m;
        const int offered = resources[kMaterials[m].second].get<int>();
        // Counts this piece before comparing: with 2 roads offered, the third road makes the count
        // 3 and is refused.
        if (++used[static_cast<int>(m)] > offered) throw Refused{key + ": more " + kMaterials[m].first + " than offered"};
        BridgePlan::Piece piece{*brush, a, b};
        if (p.size() == 4) {
            const Json& extra = p[3];
            // Zero stands for no rate given and is accepted for any material; any other rate needs
            // a hydraulic piece and must lie between 0.5 and 1.5. Likewise -1 stands for no half
            // chosen at that end.
            piece.rate = extra.value("rate", 0.0f);
            piece.halfA = extra.value("halfA", -1);
            piece.halfB = extra.value("halfB", -1);
            if (piece.rate != 0.0f && (*brush != Brush::BrushPiston || piece.rate < 0.5f || piece.rate > 1.5f))
                throw Refused{key + ".rate: a hydraulic piece's rate, 0.5 to 1.5"};
            if (piece.halfA < -1 || piece.halfA > 1 || piece.halfB < -1 || piece.halfB > 1)
                throw Refused{key + ": a half is 0 or 1"};
        }
        d.solution.pieces.push_back(piece);
    }
    if (d.solution.pieces.empty()) throw Refused{"solution.pieces: empty"};
    return d;
}

}  // namespace

// Takes the description's names, such as "steel", and gives none for anything else.
std::optional<Brush> LevelDescriptionReader::BrushForName(std::string_view name) {
    for (size_t i = 0; i < kMaterials.size(); ++i)
        if (name == kMaterials[i].first) return kMaterialBrushes[i];
    return std::nullopt;
}

// The inverse of the lookup by name. A brush outside the six materials gives an empty view;
// otherwise the view points at a literal and stays valid.
std::string_view LevelDescriptionReader::NameForBrush(Brush brush) {
    for (size_t i = 0; i < kMaterials.size(); ++i)
        if (kMaterialBrushes[i] == brush) return kMaterials[i].first;
    return {};
}

// The count in a loaded configuration, whose fields match the keys in the material table. Brushes
// that are not among the six materials count as 0.
int32_t LevelDescriptionReader::OfferedCount(const LevelConfig::Resources& r, Brush brush) {
    switch (brush) {
        case Brush::BrushRoad: return r.numRoads;
        case Brush::BrushSegment: return r.numSegments;
        case Brush::BrushSegmentStrong: return r.numSegmentsStrong;
        case Brush::BrushPiston: return r.numPistons;
        case Brush::BrushRope: return r.numRopes;
        case Brush::BrushCableStrong: return r.numCablesStrong;
        default: return 0;
    }
}

// Relies on the vehicle names being in the order of the enum.
std::optional<Static::VehicleType> LevelDescriptionReader::VehicleForName(std::string_view name) {
    std::optional<int> i = VehicleIndex(name);
    return i ? std::optional(static_cast<Static::VehicleType>(*i)) : std::nullopt;
}

std::optional<WorldDescription> LevelDescriptionReader::ReadFile(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = FileSystem::ReadFile(path, 4u << 20);
    if (!text) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return Read(*text, error);
}

// Sets the error only when it returns nothing, so callers should look at the result first.
std::optional<WorldDescription> LevelDescriptionReader::Read(std::string_view text, std::string& error) {
    // Exceptions are switched off for parsing, so malformed text comes back as a discarded value
    // and is reported like a root that is not an object.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the description is not a JSON object";
        return std::nullopt;
    }
    WorldDescription world;
    static const std::map<std::string, LevelManager::LevelCategory> kWorlds{
        {"Alpine", LevelManager::LevelCategory::Alpine}, {"Desert", LevelManager::LevelCategory::Desert},
        {"Snow", LevelManager::LevelCategory::Snow}, {"Ancient", LevelManager::LevelCategory::Ancient},
        {"Tutorial", LevelManager::LevelCategory::Tutorial}};
    // The type is tested before the text is taken; a missing or non-text world ends at the same
    // error as an unknown one.
    auto found = root.contains("world") && root["world"].is_string() ? kWorlds.find(root["world"].get<std::string>())
                                                                     : kWorlds.end();
    if (found == kWorlds.end()) {
        error = "world: one of Alpine, Desert, Snow, Ancient, Tutorial";
        return std::nullopt;
    }
    world.category = found->second;
    if (!root.contains("levels") || !root["levels"].is_array()) {
        error = "levels: expected a list";
        return std::nullopt;
    }
    for (size_t i = 0; i < root["levels"].size(); ++i) {
        const Json& level = root["levels"][i];
        // Falls back to the position, such as "levels[2]", when the level has no usable name, so
        // the error still tells which level is meant.
        const std::string name = level.is_object() && level.contains("name") && level["name"].is_string()
                                     ? level["name"].get<std::string>()
                                     : "levels[" + std::to_string(i) + "]";
        // One level that fails discards those already read.
        try {
            if (!level.is_object()) throw Refused{"expected an object"};
            world.levels.push_back(ReadLevel(level, world.category));
        } catch (const Refused& r) {
            error = name + ": " + r.message;
            return std::nullopt;
        } catch (const Json::exception& e) {
            error = name + ": " + e.what();
            return std::nullopt;
        }
    }
    return world;
}

}  // namespace vz::game
