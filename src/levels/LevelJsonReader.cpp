/*
 * Parses a level text into a JSON tree and then hands out its members with type and range checks.
 * LimitedBuilder receives the parser's events and forwards them to the library's tree builder,
 * stopping at the depth limit. The readers share one error text, which doubles as the failure
 * flag: while it is set, member reads return without touching their output. A stack of path parts,
 * pushed and popped around nested reads, gives that error its location.
 */
#include "levels/LevelJsonReader.h"

#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/Log.h"
#include "engine/math/Format.h"

namespace vz::game {
namespace {

using Json = LevelJsonReader::Json;

// Builds the document like the library's own builder but stops at the nesting limit, so a hostile
// text cannot make a deep tree, and keeps each decimal number as the nearest float to its text (the
// library would go through double first, which can round twice).
class LimitedBuilder {
public:
    // Values go straight into the caller's root, which must outlive the builder and may hold a
    // partial tree after a failure; Parse then returns nothing instead of that tree.
    explicit LimitedBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        float single = 0.0f;
        // The float is widened back to double for storage, which is exact, so the later narrowing
        // in Float returns the same value. If ParseFloat declines the text, the library's double
        // stays.
        if (Format::ParseFloat(text, single)) v = single;
        return dom_.number_float(v, text);
    }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    // The depth test comes first, so a container past the limit never reaches the tree.
    bool start_object(std::size_t n) { return Deeper() && dom_.start_object(n); }
    bool key(Json::string_t& k) { return dom_.key(k); }
    bool end_object() {
        // Undoes the step taken at the start, so siblings do not add up: [[],[]] peaks at depth 2.
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Deeper() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& /*ex*/) {
        error = "is not valid JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    std::string error;

private:
    bool Deeper() {
        // Objects and arrays share the counter. With the limit at 64, the 64th open container
        // passes and the 65th ends the parse.
        if (++depth_ <= LevelJsonReader::kMaxDepth) return true;
        error = "nests deeper than " + std::to_string(LevelJsonReader::kMaxDepth) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
};

}  // namespace

// A successful parse does not clear an earlier failure, so a reader that has failed needs
// replacing before the next document.
std::optional<Json> LevelJsonReader::Parse(std::string_view text) {
    // Checked before any parsing; a text of exactly 16777216 bytes is still accepted.
    if (text.size() > kMaxTextBytes) {
        Fail("", "is larger than 16 MiB");
        return std::nullopt;
    }
    Json root;
    LimitedBuilder builder(root);
    bool parsed = false;
    // Exceptions thrown while the tree is built become an ordinary failure, so callers have just
    // the empty result to handle.
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        builder.error = std::string("could not be parsed: ") + e.what();
        parsed = false;
    }
    if (!parsed) {
        Fail("", builder.error.empty() ? "is not valid JSON" : builder.error);
        return std::nullopt;
    }
    return root;
}

// Call it with a failure recorded. Emptying the text makes ok() true again, which lets Records go
// on to the next element.
void LevelJsonReader::DropFailure() {
    Log::Warning("Level file: {}; left out", error_);
    error_.clear();
}

// Joins the open path parts and the key with dots: parts "vehicleEvents[2]" and "pos" with key "x"
// give 'vehicleEvents[2].pos.x' and then the reason. With no path and no key the message starts
// with "the text".
void LevelJsonReader::Fail(std::string_view key, std::string_view reason) {
    if (!error_.empty()) return;
    std::string where;
    for (const std::string& part : path_) {
        if (!where.empty()) where += '.';
        where += part;
    }
    if (!key.empty()) {
        if (!where.empty()) where += '.';
        where += key;
    }
    error_ = where.empty() ? std::string("the text ") : "'" + where + "' ";
    error_ += reason;
}

// A member holding null counts as present; that is how Value tells "leave the field" from "use the
// absent value".
bool LevelJsonReader::Present(const Json& object, std::string_view key) {
    return object.is_object() && object.find(key) != object.end();
}

// The pointer refers into the given document, so it is valid while that document lives unchanged.
const Json* LevelJsonReader::Member(const Json& object, std::string_view key) {
    if (!ok() || !object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json* LevelJsonReader::ObjectMember(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value && !value->is_object()) {
        Fail(key, "must be an object");
        return nullptr;
    }
    return value;
}

void LevelJsonReader::Int(const Json& object, std::string_view key, int32_t& out, int32_t absent) {
    const Json* value = Value(object, key, out, absent);
    if (!value) return;
    constexpr auto lo = std::numeric_limits<int32_t>::min();
    constexpr auto hi = std::numeric_limits<int32_t>::max();
    // Unsigned must be tested first, because the library's is_number_integer is true for unsigned
    // values too. So 3000000000 is too large, -5 takes the signed branch, and 2.0 is a decimal
    // token and is refused.
    if (value->is_number_unsigned()) {
        auto v = value->get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return Fail(key, "is too large");
        out = static_cast<int32_t>(v);
    } else if (value->is_number_integer()) {
        auto v = value->get<int64_t>();
        if (v < lo || v > hi) return Fail(key, "is out of range");
        out = static_cast<int32_t>(v);
    } else {
        Fail(key, "must be a whole number");
    }
}

void LevelJsonReader::UInt64(const Json& object, std::string_view key, uint64_t& out, uint64_t absent) {
    const Json* value = Value(object, key, out, absent);
    if (!value) return;
    if (value->is_number_unsigned()) {
        out = value->get<uint64_t>();
    } else if (value->is_number_integer()) {
        // A signed token here is negative: ids are never below zero.
        Fail(key, "must not be negative");
    } else {
        Fail(key, "must be a whole number");
    }
}

void LevelJsonReader::Float(const Json& object, std::string_view key, float& out, float absent) {
    const Json* value = Value(object, key, out, absent);
    if (!value) return;
    if (!value->is_number()) return Fail(key, "must be a number");
    double v = value->get<double>();
    // The range is tested on the double, since narrowing a value beyond float's range is
    // undefined. Whole numbers are accepted as well: 3 reads as 3.0.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return Fail(key, "is too large");
    out = static_cast<float>(v);
}

void LevelJsonReader::Bool(const Json& object, std::string_view key, bool& out, bool absent) {
    const Json* value = Value(object, key, out, absent);
    if (!value) return;
    if (!value->is_boolean()) return Fail(key, "must be true or false");
    out = value->get<bool>();
}

void LevelJsonReader::Text(const Json& object, std::string_view key, std::optional<std::string>& out) {
    const Json* value = Value(object, key, out, std::nullopt);
    if (!value) return;
    if (!value->is_string()) return Fail(key, "must be a text");
    out = value->get<std::string>();
}

bool LevelJsonReader::ReadVector(const Json& value, std::string_view key, Vector2& out) {
    if (!value.is_object()) {
        Fail(key, "must be an object of x and y");
        return false;
    }
    // Starting from the current value keeps a null coordinate unchanged: with out at (5, 7), {"x":
    // null} gives (5, 0), as y is absent. Working on a copy means a failure in either coordinate
    // leaves out untouched.
    Vector2 v = out;
    Enter(key);
    Float(value, "x", v.x, 0.0f);
    Float(value, "y", v.y, 0.0f);
    // Must run on failure too, or later errors would carry a stale path; hence the ok() test comes
    // after it.
    Leave();
    if (!ok()) return false;
    out = v;
    return true;
}

void LevelJsonReader::Vector(const Json& object, std::string_view key, Vector2& out) {
    const Json* value = Value(object, key, out, Vector2{});
    if (!value) return;
    ReadVector(*value, key, out);
}

void LevelJsonReader::Points(const Json& object, std::string_view key, std::optional<std::vector<Vector2>>& out) {
    const Json* value = Value(object, key, out, std::nullopt);
    if (!value) return;
    if (!value->is_array()) return Fail(key, "must be an array");
    // Collected aside and moved at the end, so one bad point leaves out as it was. An empty array
    // gives a list with no points, unlike an absent member, which gives no list.
    std::vector<Vector2> points;
    points.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        Vector2 p;
        if (!ReadVector((*value)[i], std::string(key) + "[" + std::to_string(i) + "]", p)) return;
        points.push_back(p);
    }
    out = std::move(points);
}

void LevelJsonReader::Texts(const Json& object, std::string_view key, std::vector<std::string>& out) {
    const Json* value = Value(object, key, out, std::vector<std::string>{});
    if (!value) return;
    if (!value->is_array()) return Fail(key, "must be an array");
    std::vector<std::string> texts;
    texts.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& item = (*value)[i];
        // A null element fails here, although null for the whole member merely keeps the old list.
        if (!item.is_string()) return Fail(std::string(key) + "[" + std::to_string(i) + "]", "must be a text");
        texts.push_back(item.get<std::string>());
    }
    out = std::move(texts);
}

}  // namespace vz::game
