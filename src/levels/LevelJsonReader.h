#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"

namespace vz::game {

// Reads level file texts from outside (downloads, shared layouts, hand-edited files): parses within
// size and depth limits and reads members with the level file's rules. A member that is absent takes
// the value the caller names for "absent"; a member holding null leaves the field as it is; a member
// of the wrong type, or a number out of its type's range, fails the whole read (an unknown enumeration
// value does not), except inside a list of records, where only that element is dropped. The first failure is kept with the path of the member ("vehicleEvents[2].pos.x")
// and every later read is skipped.
class LevelJsonReader {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::size_t kMaxTextBytes = 16u * 1024u * 1024u;
    static constexpr int kMaxDepth = 64;

    // One JSON document; none when the text is not JSON or breaks a limit (reason in error()).
    std::optional<Json> Parse(std::string_view text);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records a failure at the member `key` of the current path; only the first one is kept.
    void Fail(std::string_view key, std::string_view reason);

    void Int(const Json& object, std::string_view key, int32_t& out, int32_t absent);
    void UInt64(const Json& object, std::string_view key, uint64_t& out, uint64_t absent);
    void Float(const Json& object, std::string_view key, float& out, float absent);
    void Bool(const Json& object, std::string_view key, bool& out, bool absent);
    // An enumeration stored as its value. A value this version does not know is kept as written, so
    // a file from a newer version still reads; whoever uses the value skips what it does not know.
    template <typename E>
    void Enum(const Json& object, std::string_view key, E& out, E absent) {
        auto value = static_cast<int32_t>(out);
        Int(object, key, value, static_cast<int32_t>(absent));
        if (ok()) out = static_cast<E>(value);
    }
    // Absent gives no text.
    void Text(const Json& object, std::string_view key, std::optional<std::string>& out);
    // {"x":..,"y":..}; absent gives zero, and so does each missing coordinate.
    void Vector(const Json& object, std::string_view key, Vector2& out);
    // An array of vectors; absent gives none.
    void Points(const Json& object, std::string_view key, std::optional<std::vector<Vector2>>& out);
    // An array of texts; absent gives an empty list.
    void Texts(const Json& object, std::string_view key, std::vector<std::string>& out);

    // What a list of records does with a damaged member: refuse the whole read, or drop what is
    // damaged with a warning and read on (the level's content lists, so a damaged file still opens
    // with what it holds intact).
    enum class Damaged { Refuse, Drop };

    // An array of records; absent gives an empty list. Each element must be an object; `read`
    // is called as read(elementObject, T& element) on a value-initialised element. With Drop, an
    // element that is not an object or fails to read is left out, and a member that is not an array
    // reads as an empty list.
    template <typename T, typename ReadElement>
    void Records(const Json& object, std::string_view key, std::vector<T>& out, ReadElement&& read,
                 Damaged damaged = Damaged::Refuse) {
        const Json* array = Value(object, key, out, std::vector<T>{});
        if (!array) return;
        if (!array->is_array()) {
            Fail(key, "must be an array");
            if (damaged == Damaged::Drop) {
                DropFailure();
                out.clear();
            }
            return;
        }
        std::vector<T> items;
        items.reserve(array->size());
        for (std::size_t i = 0; i < array->size() && ok(); ++i) {
            const Json& element = (*array)[i];
            std::string name = std::string(key) + "[" + std::to_string(i) + "]";
            if (!element.is_object()) {
                Fail(name, "must be an object");
            } else {
                path_.push_back(std::move(name));
                T item{};
                read(element, item);
                path_.pop_back();
                if (ok()) items.push_back(std::move(item));
            }
            if (!ok() && damaged == Damaged::Drop) DropFailure();
        }
        if (ok()) out = std::move(items);
    }

    // An object member for nested reading: nullptr when absent or null (check Present to tell them
    // apart); fails when it is something else.
    const Json* ObjectMember(const Json& object, std::string_view key);
    static bool Present(const Json& object, std::string_view key);

    // Nested reads inside `ObjectMember` name their members under `key`.
    void Enter(std::string_view key) { path_.emplace_back(key); }
    void Leave() { path_.pop_back(); }

private:
    // The member's value, or nullptr when it is absent or null; also nullptr once the read has failed.
    const Json* Member(const Json& object, std::string_view key);
    // The member to read into out, or nullptr when there is nothing to read: the read has failed,
    // the member holds null (out stays as it is) or it is absent (out takes `absent`).
    template <typename T, typename Absent>
    const Json* Value(const Json& object, std::string_view key, T& out, Absent&& absent) {
        if (!ok()) return nullptr;
        if (!Present(object, key)) {
            out = std::forward<Absent>(absent);
            return nullptr;
        }
        return Member(object, key);
    }
    bool ReadVector(const Json& value, std::string_view key, Vector2& out);
    // Warns with the failure just recorded and forgets it, so reading goes on.
    void DropFailure();

    std::vector<std::string> path_;
    std::string error_;
};

}  // namespace vz::game
