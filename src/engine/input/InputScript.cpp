/*
 * Turns the text of an input script into a list of events sorted by frame. Load reads the file in
 * blocks and passes the text to Parse, which cuts it into lines, takes the frame number and leaves
 * the remainder to ParseEvent. The helpers consume words from the front of a shared string_view,
 * so the order of the calls is the order of the fields on the line. A bad line costs only itself,
 * while a file that is unreadable or too large yields no script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include <utf8cpp/utf8.h>

#include "engine/Log.h"

namespace vz {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes.
constexpr size_t kMaxScriptBytes = 16u << 20;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Splits off the next word of `rest`.
std::string_view NextWord(std::string_view& rest) {
    size_t i = 0;
    while (i < rest.size() && IsSpace(rest[i])) ++i;
    size_t j = i;
    while (j < rest.size() && !IsSpace(rest[j])) ++j;
    // For "  keydown Space" i is 2 and j is 9: the word is "keydown" and the rest becomes "
    // Space", its separator still in front. A blank rest gives an empty word, which callers take
    // as the end of the line.
    std::string_view word = rest.substr(i, j - i);
    rest.remove_prefix(j);
    return word;
}

// Succeeds only when the whole word is a number in T's range, so "12x" fails, as does "-1" for an
// unsigned frame. Floating-point words may start with '+', which from_chars itself does not
// accept, and the final check turns away "inf" and "nan", which it does.
template <typename T>
bool ParseNumber(std::string_view word, T& out) {
    if (word.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (word.front() == '+') word.remove_prefix(1);
    }
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Leaves out alone unless both numbers parse, though rest has moved on either way. The ||
// guarantees that x is read before y.
bool ParsePoint(std::string_view& rest, Vector2& out) {
    float x = 0, y = 0;
    if (!ParseNumber(NextWord(rest), x) || !ParseNumber(NextWord(rest), y)) return false;
    out = {x, y};
    return true;
}

// Takes rest by value, so the caller's place on the line does not move.
bool OnlyCommentLeft(std::string_view rest) {
    std::string_view word = NextWord(rest);
    return word.empty() || word.front() == '#';
}

// False for an unknown escape or a lone backslash at the end. UTF-8 is checked on the finished
// text, after the escapes have been replaced.
bool Unescape(std::string_view raw, std::string& out) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= raw.size()) return false;
        switch (raw[i]) {
            case 'n': out += '\n'; break;
            case 'b': out += '\b'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return utf8::is_valid(out.begin(), out.end());
}

// Reads one event after the frame number; false when the line is malformed.
bool ParseEvent(std::string_view rest, InputEvent& e, std::string& why) {
    using T = InputEvent::Type;
    const std::string_view verb = NextWord(rest);
    if (verb == "keydown" || verb == "keyup") {
        e.type = verb == "keydown" ? T::KeyDown : T::KeyUp;
        std::string_view name = NextWord(rest);
        e.key = KeyCodeFromName(name);
        if (e.key == KeyCode::None) {
            why = "unknown key '" + std::string(name) + "'";
            return false;
        }
    } else if (verb == "mousemove") {
        e.type = T::MouseMove;
        e.hasPosition = true;
        if (!ParsePoint(rest, e.position)) {
            why = "expected x y";
            return false;
        }
    } else if (verb == "mousedown" || verb == "mouseup") {
        e.type = verb == "mousedown" ? T::MouseDown : T::MouseUp;
        if (!ParseNumber(NextWord(rest), e.button) || e.button < 0 || e.button > 6) {
            why = "expected a mouse button 0..6";
            return false;
        }
        // The position is optional: "mousedown 0 # fire" leaves hasPosition false and the press
        // lands where the pointer already is, while "mousedown 0 640 360" moves it there.
        std::string_view probe = rest;
        if (!OnlyCommentLeft(probe)) {
            if (!ParsePoint(rest, e.position)) {
                why = "expected x y after the button";
                return false;
            }
            e.hasPosition = true;
        }
    } else if (verb == "wheel") {
        e.type = T::Wheel;
        if (!ParsePoint(rest, e.delta)) {
            why = "expected dx dy";
            return false;
        }
    } else if (verb == "text") {
        e.type = T::Text;
        // Drops just the one separator after the verb; further blanks belong to the text, so
        // "text" followed by two spaces and "hi" types " hi".
        if (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
        if (rest.empty() || !Unescape(rest, e.text)) {
            why = "expected text (UTF-8; escapes \\n \\b \\t \\\\)";
            return false;
        }
        return true;  // the whole rest is the text, '#' included
    } else if (verb == "touchdown" || verb == "touchmove" || verb == "touchup") {
        e.type = verb == "touchdown" ? T::TouchDown : (verb == "touchmove" ? T::TouchMove : T::TouchUp);
        e.hasPosition = true;
        // Refusing negative ids also keeps scripted fingers apart from the negative id that
        // InputSystem reserves for the mouse.
        if (!ParseNumber(NextWord(rest), e.finger) || e.finger < 0 || !ParsePoint(rest, e.position)) {
            why = "expected finger x y";
            return false;
        }
    } else if (verb == "focuslost") {
        e.type = T::FocusLost;
    } else if (verb == "quit") {
        e.type = T::Quit;
    } else {
        why = verb.empty() ? "missing event" : "unknown event '" + std::string(verb) + "'";
        return false;
    }
    if (!OnlyCommentLeft(rest)) {
        why = "unexpected words at the end";
        return false;
    }
    return true;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Without a newline the last line runs to the end of the text, and removing all of it ends
        // the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        // Lines ending in \r\n would otherwise carry the \r into their last word or typed text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        std::string_view first = NextWord(rest);
        if (first.empty() || first.front() == '#') continue;

        // A fresh entry for every line, so fields left by a failed parse cannot reach a later
        // event.
        Entry entry;
        std::string why;
        if (!ParseNumber(first, entry.frame)) {
            why = "expected a frame number first";
        } else if (ParseEvent(rest, entry.event, why)) {
            script.entries_.push_back(std::move(entry));
            continue;
        }
        Log::Warning("{} line {}: {}; line skipped", sourceName, lineNo, why);
    }
    // InputSystem walks the entries with one forward index and stops at the first that is not yet
    // due, so they must be in frame order. Stability keeps lines of one frame as written: a
    // mousemove stays ahead of the mousedown that follows it.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Input script '{}' could not be opened", path);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // A short final block makes read fail yet still leaves bytes to take, hence the gcount test. A
    // 70,000-byte file arrives as 65,536 bytes, then 4,464, then a read of 0 that ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) {
            Log::Error("Input script '{}' is larger than {} bytes", path, kMaxScriptBytes);
            return std::nullopt;
        }
    }
    // Reaching the end of the file sets eof and fail but not bad, so this catches only real read
    // errors.
    if (in.bad()) {
        Log::Error("Input script '{}' could not be read", path);
        return std::nullopt;
    }
    return Parse(text, path);
}

}  // namespace vz
