/*
 * Builds JSON text by appending to one string while a stack of flags, one per open object or
 * array, decides where commas go. Values and keys pass through BeforeValue before adding their own
 * text. Callers must pair Begin with End and put a key before each object member, since neither is
 * checked.
 */
#include "levels/LevelJsonWriter.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/math/Format.h"

namespace vz::game {

// In {"x":1,"y":2} the first key finds the flag true and clears it, the number after it only
// consumes afterKey_, and the second key finds false and adds the comma.
void LevelJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ += ',';
        empty_.back() = false;
    }
}

void LevelJsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    empty_.push_back(true);
}

void LevelJsonWriter::EndObject() {
    out_ += '}';
    if (!empty_.empty()) empty_.pop_back();
}

void LevelJsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    empty_.push_back(true);
}

void LevelJsonWriter::EndArray() {
    out_ += ']';
    if (!empty_.empty()) empty_.pop_back();
}

LevelJsonWriter& LevelJsonWriter::Key(std::string_view name) {
    BeforeValue();
    Quoted(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void LevelJsonWriter::Int(int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void LevelJsonWriter::UInt(uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void LevelJsonWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Log::Warning("Level file: a number that is not finite was written as 0");
        value = 0.0f;
    }
    out_ += Format::LevelFloat(value);
}

void LevelJsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void LevelJsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void LevelJsonWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void LevelJsonWriter::Quoted(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (char ch : value) {
        // Unsigned, because a signed char would make bytes from 0x80 up negative and send them
        // into the control-character branch, breaking UTF-8 text.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 0xF];
                } else {
                    out_ += ch;
                }
        }
    }
    out_ += '"';
}

void LevelJsonWriter::Vector(Vector2 value) {
    BeginObject();
    Key("x").Float(value.x);
    Key("y").Float(value.y);
    EndObject();
}

}  // namespace vz::game
