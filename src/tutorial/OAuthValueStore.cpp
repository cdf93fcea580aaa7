/*
 * Saves and reads sign-in values under names made from the provider and the kind of value. Both
 * directions build the name with Key and pick the store with IsSecret, so a value is looked up
 * where it was saved.
 */
#include "tutorial/OAuthValueStore.h"

#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace vz::game {

// These names become part of the stored keys, so changing one would leave values saved earlier out
// of reach.
std::string_view NameOf(OAuthProvider provider) {
    switch (provider) {
        case OAuthProvider::None: return "None";
        case OAuthProvider::Reddit: return "Reddit";
        case OAuthProvider::Facebook: return "Facebook";
        case OAuthProvider::Twitter: return "Twitter";
        case OAuthProvider::Tumblr: return "Tumblr";
    }
    // Reached only by a number outside the enumeration; the empty name tells Key to write the
    // number.
    return {};
}

std::string_view NameOf(OAuthValue value) {
    switch (value) {
        case OAuthValue::AccessToken: return "AccessToken";
        case OAuthValue::Username: return "Username";
        case OAuthValue::RefreshToken: return "RefreshToken";
    }
    return {};
}

std::string OAuthValueStore::Key(OAuthProvider provider, OAuthValue value) {
    std::string_view p = NameOf(provider);
    std::string_view v = NameOf(value);
    // Each half falls back on its own: None with kind 9 gives "None9".
    return (p.empty() ? std::to_string(static_cast<int32_t>(provider)) : std::string(p)) +
           (v.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(v));
}

// Anything but a user name counts as a secret, so an unknown kind is never kept in the clear.
bool OAuthValueStore::IsSecret(OAuthValue value) { return value != OAuthValue::Username; }

void OAuthValueStore::SaveValue(OAuthProvider provider, OAuthValue key, const std::string& value) {
    const std::string name = Key(provider, key);
    if (IsSecret(key)) {
        CredentialStore::ForPlayerPrefs().SetSecret(name, value);
    } else {
        PlayerPrefs::SetString(name, value);
    }
}

std::string OAuthValueStore::GetValue(OAuthProvider provider, OAuthValue value) {
    const std::string name = Key(provider, value);
    if (IsSecret(value)) return CredentialStore::ForPlayerPrefs().GetSecret(name);
    return PlayerPrefs::GetString(name);
}

}  // namespace vz::game
