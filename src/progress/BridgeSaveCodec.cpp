/*
 * Turns bridge element records into save JSON and back, and wraps such JSON as compressed Base64
 * text. Text from MakeSaveJson can go through Encode; Decode or DecodePlainBase64 gives back text
 * for ReadRecords, which descends from the root through "Objects" to the single element. The
 * hydraulics text travels beside the records as a raw string with its own reader. Nothing is kept
 * between calls, but writer and reader share member names and the meaning of a missing member, so
 * both sides have to change together.
 */
#include "progress/BridgeSaveCodec.h"

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Lzf.h"
#include "progress/LenientJson.h"

namespace vz::game {
namespace {

// The name goes out unescaped, so it must be a plain member name. ("id", 7) appends "id":7; the
// comma between members is the caller's job.
void AppendInt(std::string& out, std::string_view name, int32_t value) {
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
}

// Same shape as AppendInt, but the spelling of the number is left to LenientJson::FormatFloat.
void AppendFloat(std::string& out, std::string_view name, float value) {
    out += '"';
    out += name;
    out += "\":";
    LenientJson::FormatFloat(value, out);
}

std::string_view TrimAscii(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string BridgeSaveCodec::CleanDisplayName(std::string_view displayName) {
    std::string clean;
    clean.reserve(displayName.size());
    for (char c : displayName)
        if (c != '"' && c != '\\') clean += c;
    return clean;
}

std::string BridgeSaveCodec::MakeSaveJson(const std::vector<ObjectSaveParameters>& objects,
                                          std::string_view displayName, std::string_view hydraulicController) {
    std::string out;
    // Only a size estimate to save reallocations: ten objects without hydraulics reserve 32 + 1200
    // = 1232 bytes, and a longer text still grows as needed.
    out.reserve(32 + objects.size() * 120 + hydraulicController.size());
    out += "{\"DisplayName\":\"";
    out += CleanDisplayName(displayName);
    out += "\",\"Objects\":[";
    for (size_t i = 0; i < objects.size(); ++i) {
        const ObjectSaveParameters& o = objects[i];
        if (i > 0) out += ',';
        out += '{';
        AppendInt(out, "type", o.objectType);
        out += ',';
        AppendFloat(out, "x", o.origin.x);
        out += ',';
        AppendFloat(out, "y", o.origin.y);
        out += ',';
        AppendInt(out, "id", o.id);
        out += ',';
        AppendInt(out, "anchorAID", o.anchorAID);
        out += ',';
        AppendInt(out, "anchorBID", o.anchorBID);
        out += ',';
        // Written as a number, not a JSON boolean; ParseJSONObject takes a value above 0 as true.
        AppendInt(out, "splitForDrawBridge", o.splitForDrawBridge ? 1 : 0);
        out += ',';
        AppendFloat(out, "rate", o.rate);
        // Negative ids are left out while 0 is written. On reading, a missing member leaves the
        // record's default in place, and the same holds for the two split ids and isKinematic
        // below.
        if (o.parentID >= 0) {
            out += ',';
            AppendInt(out, "parentid", o.parentID);
        }
        if (o.splitAID >= 0) {
            out += ',';
            AppendInt(out, "splitAID", o.splitAID);
        }
        if (o.splitBID >= 0) {
            out += ',';
            AppendInt(out, "splitBID", o.splitBID);
        }
        if (o.isKinematic) out += ",\"isKinematic\":true";
        out += '}';
    }
    out += ']';
    // Older readers expect the controller's JSON raw inside one string, quotes and all.
    if (!hydraulicController.empty()) {
        // Nothing is escaped here. ReadHydraulicController strips exactly these two characters on
        // each side, so the one-element array form must stay as it is.
        out += ",\"hc\":[\"";
        out += hydraulicController;
        out += "\"]";
    }
    out += '}';
    return out;
}

std::string BridgeSaveCodec::Encode(std::string_view text) {
    if (text.empty()) return {};
    ByteBuffer block = Lzf::Compress(AsBytes(text));
    // A block that could not be made gives the same empty result as empty input, so callers cannot
    // tell the two apart.
    if (block.empty()) return {};
    return Base64::Encode(ByteView(block));
}

std::string BridgeSaveCodec::Decode(std::string_view encoded) {
    // Some exchanges escape every "/" of the Base64 text.
    std::string base64;
    encoded = TrimAscii(encoded);
    base64.reserve(encoded.size());
    for (size_t start = 0; start < encoded.size();) {
        size_t slash = encoded.find('\\', start);
        // Copies the run before each backslash and skips the backslash itself: ab\/cd becomes "ab"
        // plus "/cd". Without a further backslash, slash is npos and the oversized count is
        // clamped by substr to the rest of the text.
        base64.append(encoded.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (base64.empty()) return {};
    std::optional<ByteBuffer> bytes = Base64::Decode(base64);
    if (!bytes) {
        Log::Error("Bridge save text is not valid Base64; read as empty");
        return {};
    }
    // Stored solutions are plain Base64 JSON. An LZF block cannot start with '{' (a back reference
    // with nothing before it), so such text skips the decompressor and its corrupt-block complaint.
    bool plainJson = !bytes->empty() && (*bytes)[0] == static_cast<std::uint8_t>('{');
    std::optional<ByteBuffer> text;
    // The result stays unset both for plain JSON and for a block that fails to decompress, so the
    // two cases share the fallback below, which returns the decoded bytes themselves.
    if (!plainJson) text = Lzf::Decompress(ByteView(*bytes), kMaxDecodedBytes);
    if (!text || text->empty()) {
        // The decompressor's limit does not cover bytes returned as they are, so the same 4 MiB
        // (4,194,304 bytes) bound is applied here.
        if (bytes->size() > kMaxDecodedBytes) {
            Log::Error("Bridge save text of {} bytes is too large; read as empty", bytes->size());
            return {};
        }
        return AsString(ByteView(*bytes));
    }
    return AsString(ByteView(*text));
}

// Unlike Decode, this neither removes backslashes nor tries LZF; only surrounding blanks are
// trimmed before the Base64 step.
std::string BridgeSaveCodec::DecodePlainBase64(std::string_view encoded) {
    encoded = TrimAscii(encoded);
    if (encoded.empty()) return {};
    std::optional<ByteBuffer> bytes = Base64::Decode(encoded);
    if (!bytes) {
        Log::Error("Stored bridge is not valid Base64; read as empty");
        return {};
    }
    return AsString(ByteView(*bytes));
}

// Records are appended, so out keeps what it held before; a caller wanting only this save's
// records passes an empty vector.
void BridgeSaveCodec::ReadRecords(std::string_view json, std::vector<ObjectSaveParameters>& out) {
    if (json.empty()) return;
    ParseJSON(LenientJson::Parse(json), out);
}

void BridgeSaveCodec::ParseJSON(const LenientJson& root, std::vector<ObjectSaveParameters>& out) {
    if (!root.isObject()) {
        Log::Warning("Bridge save is not a JSON object; no elements read");
        return;
    }
    // The loop does not stop at the first match, so repeated "Objects" members all contribute, in
    // the order they appear.
    for (const auto& [name, value] : root.members())
        if (name == "Objects") ParseJSONObjects(value, out);
}

void BridgeSaveCodec::ParseJSONObjects(const LenientJson& objects, std::vector<ObjectSaveParameters>& out) {
    for (const LenientJson& element : objects.elements()) {
        if (!element.isObject()) {
            Log::Warning("Bridge save element is not an object; skipped");
            continue;
        }
        ParseJSONObject(element, out);
    }
}

// Starts from a default record and overwrites only the members that are present. Unknown names are
// ignored, and a repeated name takes its last value, except splitForDrawBridge, which can be
// switched on but not off again.
void BridgeSaveCodec::ParseJSONObject(const LenientJson& element, std::vector<ObjectSaveParameters>& out) {
    ObjectSaveParameters record;
    for (const auto& [name, value] : element.members()) {
        if (name == "type") record.objectType = value.AsInt();
        else if (name == "x") record.origin.x = value.AsFloat();
        else if (name == "y") record.origin.y = value.AsFloat();
        else if (name == "id") record.id = value.AsInt();
        else if (name == "anchorAID") record.anchorAID = value.AsInt();
        else if (name == "anchorBID") record.anchorBID = value.AsInt();
        else if (name == "parentid") record.parentID = value.AsInt();
        else if (name == "splitAID") record.splitAID = value.AsInt();
        else if (name == "splitBID") record.splitBID = value.AsInt();
        else if (name == "rate") record.rate = value.AsFloat();
        else if (name == "splitForDrawBridge") {
            if (value.AsInt() > 0) record.splitForDrawBridge = true;
        } else if (name == "isKinematic") record.isKinematic = value.AsBool();
    }
    // Added even when no known member was found, so an empty object {} yields a default record.
    out.push_back(record);
}

std::string BridgeSaveCodec::ReadHydraulicController(std::string_view json) {
    if (json.empty()) return {};
    LenientJson root = LenientJson::Parse(json);
    const LenientJson* hc = root.Find("hc");
    if (!hc) return {};
    // Printed again it is ["<text>"]: the text is what lies inside the bracket and the quotes.
    std::string printed = hc->Print();
    // The length test comes first because ["] has three characters yet passes both the prefix and
    // the suffix test by sharing its quote; the subtraction below would then wrap around. With
    // four or more, ["abc"] has 7 characters and yields the 3 from index 2.
    if (printed.size() < 4 || !printed.starts_with("[\"") || !printed.ends_with("\"]")) return {};
    return printed.substr(2, printed.size() - 4);
}

std::string BridgeSaveCodec::GetDisplayName(const LenientJson& root) {
    const LenientJson* name = root.Find("DisplayName");
    return name ? name->AsString() : std::string();
}

// Edits the parsed tree in place and leaves a root that is no object untouched. The cleaning
// matches MakeSaveJson, so a renamed save stores the name as a fresh one would.
void BridgeSaveCodec::SetDisplayName(LenientJson& root, std::string_view displayName) {
    if (!root.isObject()) return;
    std::string clean = CleanDisplayName(displayName);
    bool found = false;
    for (auto& [name, value] : root.members()) {
        if (name != "DisplayName") continue;
        value = LenientJson::String(clean);
        found = true;
    }
    // Appending waits until the loop has ended, since growing the member list during the walk
    // could invalidate its iterators.
    if (!found) root.members().emplace_back("DisplayName", LenientJson::String(clean));
}

// Takes decoded JSON but returns encoded text, so the result has to go through Decode before it
// can be parsed again.
std::string BridgeSaveCodec::RenameSaveJson(std::string_view json, std::string_view displayName) {
    if (json.empty()) return {};
    LenientJson root = LenientJson::Parse(json);
    if (!root.isObject()) {
        Log::Warning("Bridge save is not a JSON object; not renamed");
        return {};
    }
    SetDisplayName(root, displayName);
    return Encode(root.Print());
}

}  // namespace vz::game
