#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace vz::game {

// Writes the compact JSON text of level files: no whitespace, members in the order they are written,
// floats in the level file's own number form. Commas are placed by the writer.
class LevelJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Names the next member of the current object.
    LevelJsonWriter& Key(std::string_view name);

    void Int(int64_t value);
    void UInt(uint64_t value);
    // NaN and infinities have no JSON form; they are written as 0.0 with a warning so the file stays readable.
    void Float(float value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();
    // {"x":..,"y":..} and nothing else.
    void Vector(Vector2 value);

    const std::string& text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void Quoted(std::string_view value);

    std::string out_;
    // One entry per open object or array: whether it still has no member.
    std::vector<bool> empty_;
    bool afterKey_ = false;
};

}  // namespace vz::game
