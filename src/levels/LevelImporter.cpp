/*
 * Converts a Base64 text resource into flat object records. LoadLevel strips whitespace, decodes,
 * parses within LevelJsonReader's limits and then reads members leniently, appending to the shared
 * objects list. FindLevelFile is independent of that and merely locates a file.
 */
#include "levels/LevelImporter.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "core/GameResources.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelLoader.h"

namespace vz::game {
namespace {

using Json = LevelJsonReader::Json;

// A missing, non-numeric or non-finite member becomes 0, so one bad value does not cost the whole
// record.
float Number(const Json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return 0.0f;
    const double v = it->get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

std::string Text(const Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

LevelImportParameters Record(const Json& o) {
    LevelImportParameters p;
    p.typeString = Text(o, "type");
    p.name = Text(o, "name");
    p.x = Number(o, "x");
    p.y = Number(o, "y");
    p.z = Number(o, "z");
    p.rx = Number(o, "rx");
    p.ry = Number(o, "ry");
    p.rz = Number(o, "rz");
    p.sx = Number(o, "sx");
    p.sy = Number(o, "sy");
    p.sz = Number(o, "sz");
    // Ids take the same route as coordinates and lose their fraction: 7.9 gives 7, and a missing
    // id gives 0.
    p.id = Utilities::TruncateToInt(Number(o, "id"));
    p.timeSetting = Utilities::TruncateToInt(Number(o, "timeSetting"));
    return p;
}

}  // namespace

bool LevelImporter::LoadLevel(std::string_view /*level*/) {
    std::optional<std::string> text = LevelLoader::ReadLevelText(kResourceName);
    if (!text) {
        Log::Error("Can't Resources.Load: {}", kResourceName);
        return false;
    }
    // Joins line-wrapped Base64 before decoding, so "QU", a line break and "JD" become "QUJD".
    std::string compact;
    for (char c : *text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
    std::optional<ByteBuffer> bytes = Base64::Decode(compact);
    if (!bytes) {
        Log::Error("Level {} is not Base64 text", kResourceName);
        return false;
    }
    LevelJsonReader reader;
    std::optional<Json> root = reader.Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!root || !root->is_object()) {
        Log::Error("Level {} is not a JSON object: {}", kResourceName, reader.error());
        return false;
    }
    // A missing or mistyped list is tolerated, and the result is still true. Records are appended,
    // so a second load without Awake in between adds to the first.
    auto list = root->find("Objects");
    if (list != root->end() && list->is_array())
        for (const Json& o : *list)
            if (o.is_object()) objects.push_back(Record(o));
    // These land after the list's records, in this order. The key itself is not kept; the kind
    // comes from the object's own "type" member.
    for (const char* key : {"SpawnPoint", "TargetPoint", "LevelParameters"}) {
        auto it = root->find(key);
        if (it != root->end() && it->is_object()) objects.push_back(Record(*it));
    }
    return true;
}

std::string LevelImporter::FindLevelFile(std::string_view level) const {
    // Refused names return before being built into a path.
    if (!GameResources::IsPlainName(level)) return {};
    const std::string root(AppPaths::kInternalFilesRoot);
    // The first existing file wins: for "abc", "abc.json" hides "levels/abc.json".
    for (const std::string& path : {root + std::string(level) + ".json", root + "levels/" + std::string(level) + ".json"}) {
        std::filesystem::path resolved = AppPaths::Resolve(path);
        if (!resolved.empty() && FileSystem::IsFile(resolved)) return resolved.string();
        Log::Info("Can't find {}", path);
    }
    return {};
}

}  // namespace vz::game
