/*
 * Carries out desktop requests through SDL: opening addresses, clipboard text, the mouse cursor
 * and keeping the screen awake. Without SDL video, clipboard text lives in a string in memory,
 * cursor and screen-awake settings are only remembered, and an accepted address is only logged. An
 * address must pass a scheme and character check before it is logged in shortened form and handed
 * to SDL. Cursor and screen-awake state share one mutex; the in-memory clipboard has its own.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <SDL.h>

#include "engine/Log.h"

namespace vz {
namespace {

// Guards the string from ClipboardFallback and must be held while that string is used; the SDL
// clipboard path does not take it.
std::mutex& ClipboardMutex() {
    static std::mutex m;
    return m;
}

std::string& ClipboardFallback() {
    static std::string text;
    return text;
}

// Only text is lowered, so prefix must be given in lower case. The cast is needed because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Refuses spaces, control characters and DEL; bytes from 0x80 up pass.
bool IsClean(std::string_view url) {
    return std::none_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
}

bool IsWebAddress(std::string_view url) {
    const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    return web && IsClean(url) && url.find("://") + 3 < url.size();
}

constexpr std::string_view kMailto = "mailto:";

// What a mailto address is sent to: the part between "mailto:" and any query.
std::string_view MailRecipient(std::string_view url) {
    // Callers check the prefix first, since substr throws when url is shorter than "mailto:".
    std::string_view to = url.substr(kMailto.size());
    return to.substr(0, to.find('?'));
}

// "mailto:" and at least "a@b" before any query.
bool IsMailAddress(std::string_view url) {
    if (!StartsWithNoCase(url, kMailto) || !IsClean(url)) return false;
    const std::string_view to = MailRecipient(url);
    const std::size_t at = to.find('@');
    // "mailto:a@b?x=1" leaves "a@b", so at is 1 and 2 < 3 holds.
    return at != std::string_view::npos && at > 0 && at + 1 < to.size();
}

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

struct CursorStore {
    std::mutex mutex;
    Platform::CursorState state;
    SDL_Cursor* cursor = nullptr;
    bool keepAwake = false;
};

CursorStore& Cursors() {
    static CursorStore store;
    return store;
}

}  // namespace

std::string Platform::DescribeURL(std::string_view url) {
    if (StartsWithNoCase(url, kMailto)) {
        // The mailbox name is personal; the domain says enough.
        const std::string_view to = MailRecipient(url);
        const std::size_t at = to.rfind('@');
        return std::string(kMailto) + std::string(at == std::string_view::npos ? std::string_view() : to.substr(at + 1));
    }
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    const std::size_t hostStart = schemeEnd + 3;
    // npos is the largest size_t, so std::min turns "not found" into the end of url.
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string_view authority = url.substr(hostStart, authorityEnd - hostStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const std::size_t pathEnd = std::min(url.find_first_of("?#", authorityEnd), url.size());
    return std::string(url.substr(0, hostStart)) + std::string(authority) +
           std::string(url.substr(authorityEnd, pathEnd - authorityEnd));
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsWebAddress(url) && !IsMailAddress(url)) {
        Log::Warning("Open URL refused: only http, https and mailto addresses are opened");
        return false;
    }
    Log::Info("Open URL {}", DescribeURL(url));
    // Without video nothing is opened, yet the caller gets true.
    if (!HasVideo()) return true;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Open URL failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string Platform::GetClipboardText() {
    if (HasVideo()) {
        char* text = SDL_GetClipboardText();
        // SDL hands over an allocated string, so it is copied here and then freed.
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    std::lock_guard lock(ClipboardMutex());
    return ClipboardFallback();
}

void Platform::SetClipboardText(std::string_view text) {
    if (HasVideo()) {
        if (SDL_SetClipboardText(std::string(text).c_str()) != 0) Log::Warning("Clipboard: {}", SDL_GetError());
        return;
    }
    std::lock_guard lock(ClipboardMutex());
    ClipboardFallback() = std::string(text);
}

void Platform::SetCursor(std::span<const uint8_t> rgba, int width, int height, int hotSpotX, int hotSpotY) {
    // The factors are widened before multiplying so the product cannot overflow int; a 32x32 image
    // needs 4096 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Warning("Cursor image of {}x{} with {} bytes refused", width, height, rgba.size());
        return;
    }
    CursorStore& store = Cursors();
    std::lock_guard lock(store.mutex);
    // Stored before the video check so that GetCursor also answers without video. A hot spot of 40
    // in a width of 32 becomes 31.
    store.state = {true, width, height, std::clamp(hotSpotX, 0, width - 1), std::clamp(hotSpotY, 0, height - 1)};
    if (!HasVideo()) return;
    // The surface borrows the caller's pixels, while the cursor made from it has its own copy, so
    // the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("Cursor: {}", SDL_GetError());
        return;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, store.state.hotSpotX, store.state.hotSpotY);
    SDL_FreeSurface(surface);
    if (!cursor) {
        Log::Warning("Cursor: {}", SDL_GetError());
        return;
    }
    SDL_SetCursor(cursor);
    // The old one may be freed only once it is no longer the active cursor.
    if (store.cursor) SDL_FreeCursor(store.cursor);
    store.cursor = cursor;
}

void Platform::SetDefaultCursor() {
    CursorStore& store = Cursors();
    std::lock_guard lock(store.mutex);
    store.state = {};
    if (!HasVideo()) return;
    // SDL owns its default cursor, so it is never put in store.cursor, which stays null while the
    // default is active.
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (store.cursor) SDL_FreeCursor(store.cursor);
    store.cursor = nullptr;
}

Platform::CursorState Platform::GetCursor() {
    CursorStore& store = Cursors();
    std::lock_guard lock(store.mutex);
    return store.state;
}

void Platform::SetKeepScreenAwake(bool value) {
    CursorStore& store = Cursors();
    std::lock_guard lock(store.mutex);
    store.keepAwake = value;
    if (!HasVideo()) return;
    if (value)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Platform::KeepScreenAwake() {
    CursorStore& store = Cursors();
    std::lock_guard lock(store.mutex);
    return store.keepAwake;
}

}  // namespace vz
