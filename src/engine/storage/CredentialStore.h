#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

class PreferenceStore;

// Secrets (sign-in tokens) kept in the preference store under their own keys, encrypted with
// AES-256-GCM. The 256-bit key is random, made on first need and kept in its own file, readable by
// the user alone (0600), beside the preference store in the data folder. No desktop keyring is
// needed, so this works headless and in CI; what it guards against is the preference file being
// read or copied on its own.
//
// A stored secret reads "vzsec1:" followed by Base64 of nonce (12 bytes), cipher text and tag
// (16 bytes); the key name is bound in as associated data, so a value copied under another key does
// not decrypt. The empty text is stored as it is: it stands for "no secret".
//
// Main thread only, like the preference store.
class CredentialStore {
public:
    static constexpr std::string_view kKeyFileName = "credentials.key";
    static constexpr std::string_view kPrefix = "vzsec1:";

    CredentialStore(PreferenceStore& prefs, std::filesystem::path keyFile);

    // Over the game's preference store, with the key file in the data folder.
    static CredentialStore ForPlayerPrefs();

    // Stores the secret encrypted under key; does not save the preference store. False, with a log
    // line and nothing stored, when no key can be had: a secret is never written in the clear.
    bool SetSecret(const std::string& key, std::string_view secret);
    // The decrypted secret, or the empty text when none is stored or it cannot be decrypted (logged,
    // never with the value). A value an older build stored in the clear is returned as it is, stored
    // again encrypted and the store saved at once, so the clear copy leaves the disk.
    std::string GetSecret(const std::string& key);

    // True for a stored text in the encrypted form.
    static bool IsProtected(std::string_view stored);

    const std::filesystem::path& keyFile() const { return keyFile_; }

private:
    // The key from its file, or a new one written there when the file is missing or damaged.
    std::optional<ByteBuffer> Key(bool createIfMissing);

    PreferenceStore& prefs_;
    std::filesystem::path keyFile_;
    std::optional<ByteBuffer> key_;
};

}  // namespace vz
