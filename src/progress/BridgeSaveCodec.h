#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/WorldBehaviourScript.h"

namespace vz::game {

class LenientJson;

// The bridge save string that slots, replays, workshop items and payloads share, and the text
// forms around it: the save JSON writer (compact, members in a fixed order, raw "hc" member), the
// record reader, the compressed Base64 encoding and its decoder. No state and no files, so every
// reader and the fuzz target use the same code.
class BridgeSaveCodec {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    // Decoding never fills more than this; a larger bridge cannot be read back.
    static constexpr std::size_t kMaxDecodedBytes = 4u << 20;

    // The save JSON of a record list. The hydraulics text goes into "hc" unchanged when not empty;
    // the display name loses its double quotes and backslashes, which would end the string early.
    static std::string MakeSaveJson(const std::vector<ObjectSaveParameters>& objects, std::string_view displayName,
                                    std::string_view hydraulicController);
    // A display name as the writer stores it: without '"' and '\'.
    static std::string CleanDisplayName(std::string_view displayName);

    // UTF-8 bytes, one raw LZF block, standard Base64. The empty text stays empty.
    static std::string Encode(std::string_view text);
    // Backslashes removed, Base64 decoded, LZF decompressed within kMaxDecodedBytes; bytes that are
    // no LZF block are taken as the text itself (plain Base64). Invalid Base64 gives the empty
    // text with a log line.
    static std::string Decode(std::string_view encoded);
    // Standard Base64 without LZF, as stored solutions hold it; the empty text when invalid.
    static std::string DecodePlainBase64(std::string_view encoded);

    // Appends one record per element of every root "Objects" member. A root that is no object and
    // elements that are no objects add nothing (logged).
    static void ReadRecords(std::string_view json, std::vector<ObjectSaveParameters>& out);
    static void ParseJSON(const LenientJson& root, std::vector<ObjectSaveParameters>& out);
    static void ParseJSONObjects(const LenientJson& objects, std::vector<ObjectSaveParameters>& out);
    static void ParseJSONObject(const LenientJson& element, std::vector<ObjectSaveParameters>& out);

    // The hydraulics text of a save JSON, exactly as written; empty when there is none.
    static std::string ReadHydraulicController(std::string_view json);

    // The first "DisplayName" string of a parsed save, or the empty text.
    static std::string GetDisplayName(const LenientJson& root);
    // Every "DisplayName" member set to the cleaned name; one appended when there is none.
    static void SetDisplayName(LenientJson& root, std::string_view displayName);
    // A save JSON renamed and encoded again; member order and every other value are kept. The
    // empty text when the JSON is empty or no object.
    static std::string RenameSaveJson(std::string_view json, std::string_view displayName);
};

}  // namespace vz::game
