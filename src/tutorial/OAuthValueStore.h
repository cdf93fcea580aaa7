#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vz::game {

// The social-media providers a player can sign in with; written as integers.
enum class OAuthProvider : int32_t { None = 0, Reddit = 1, Facebook = 2, Twitter = 3, Tumblr = 4 };

// The values kept per provider.
enum class OAuthValue : int32_t { AccessToken = 0, Username = 1, RefreshToken = 2 };

std::string_view NameOf(OAuthProvider provider);
std::string_view NameOf(OAuthValue value);

// One text per provider and kind in the preference store, under the provider's name followed by the
// kind's ("RedditAccessToken", "TwitterUsername"). Access and refresh tokens are secrets: they go
// through the credential store, encrypted under the same keys; user names stay plain. A value never
// stored reads as the empty text, which also stands for a signed-out provider.
class OAuthValueStore {
public:
    OAuthValueStore() = delete;

    // A provider or kind outside its enumeration is written as its number: 7 and AccessToken give
    // "7AccessToken".
    static std::string Key(OAuthProvider provider, OAuthValue value);
    static bool IsSecret(OAuthValue value);

    // Stores without flushing the preference store.
    static void SaveValue(OAuthProvider provider, OAuthValue key, const std::string& value);
    // The stored text, or the empty text; never fails. A token an older build stored in the clear is
    // returned and stored protected on the way.
    static std::string GetValue(OAuthProvider provider, OAuthValue value);
};

}  // namespace vz::game
