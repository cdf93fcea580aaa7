// Any text may arrive as a bridge save: a slot file, a workshop item, an audience payload. Decoding
// and reading it must never crash, read out of bounds or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/LenientJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        vz::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using vz::game::BridgeSaveCodec;
    std::vector<BridgeSaveCodec::ObjectSaveParameters> records;
    // As an encoded string, and as the JSON itself (stored solutions and hand-overs give JSON).
    std::string json = BridgeSaveCodec::Decode(text);
    BridgeSaveCodec::ReadRecords(json, records);
    BridgeSaveCodec::ReadRecords(text, records);
    BridgeSaveCodec::ReadHydraulicController(text);
    // A rename prints the tree again: that must read back as well.
    std::string renamed = BridgeSaveCodec::RenameSaveJson(text, "fuzz");
    BridgeSaveCodec::ReadRecords(BridgeSaveCodec::Decode(renamed), records);
    return 0;
}
