#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace vz::game {

// One object of a level of the first design: its kind, name, ids and placement.
struct LevelImportParameters {
    std::string name;
    std::string typeString;
    int32_t id = 0;
    int32_t timeSetting = 0;
    float x = 0, y = 0, z = 0;
    float rx = 0, ry = 0, rz = 0;
    float sx = 0, sy = 0, sz = 0;
};

// Reads levels of the game's first design (a Base64 text of a JSON tree of objects) into plain
// records. Nothing in the game calls it; it is kept for converting such levels.
class LevelImporter : public Component {
public:
    static constexpr std::string_view kResourceName = "broken";

    std::vector<LevelImportParameters> objects;

    void Awake() override { objects.clear(); }

    // Reads the text resource "broken" (the level argument is not used): one record per element of
    // "Objects" and one for each of "SpawnPoint", "TargetPoint" and "LevelParameters". A missing
    // resource logs "Can't Resources.Load: broken"; a text that is not Base64 of JSON logs and reads
    // nothing. Gives whether records were read.
    bool LoadLevel(std::string_view level);
    // The level's file under "internal://files" ("<level>.json", then "levels/<level>.json"); logs
    // "Can't find" with each missing path and gives "" when neither exists.
    std::string FindLevelFile(std::string_view level) const;
};

}  // namespace vz::game
