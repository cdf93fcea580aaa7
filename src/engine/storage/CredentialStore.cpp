/*
 * Keeps secrets in the preference store encrypted with AES-256-GCM, as kPrefix followed by Base64
 * text. The key lies in a file of its own, which Key() loads or creates on first need and then
 * holds in memory. SetSecret seals and may create the key; GetSecret opens and never creates one.
 * The preference name is authenticated along with each value, so a sealed value opens only under
 * the name it was stored with.
 */
#include "engine/storage/CredentialStore.h"

#include <sys/stat.h>

#include <memory>

#include <openssl/evp.h>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/SecureRandom.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

namespace vz {
namespace {

// These sizes fix the layout of stored values and of the key file; changing one makes existing
// secrets unreadable.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

// Frees the context on each of the early returns in Seal and Open.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL takes lengths as int, so sizes must fit in one.
int Length(std::size_t n) { return static_cast<int>(n); }

// nonce || cipher text || tag, or nothing when OpenSSL fails.
std::optional<ByteBuffer> Seal(ByteView key, ByteView nonce, std::string_view aad, std::string_view plain) {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // A secret of 10 bytes takes 12 + 10 + 16 = 38.
    ByteBuffer out(kNonceBytes + plain.size() + kTagBytes);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    int len = 0;
    int written = 0;
    const auto* aadBytes = reinterpret_cast<const unsigned char*>(aad.data());
    const auto* plainBytes = reinterpret_cast<const unsigned char*>(plain.data());
    unsigned char* cipher = out.data() + kNonceBytes;
    // The cipher is chosen first without a key, because the nonce length has to be set before the
    // nonce is handed over. OpenSSL gets bare pointers for key and nonce, so the caller must pass
    // exactly 32 and 12 bytes. The update with a null output feeds in the name, which is
    // authenticated but not written out.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, Length(kNonceBytes), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, aadBytes, Length(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher, &len, plainBytes, Length(plain.size())) != 1) {
        return std::nullopt;
    }
    written = len;
    // GCM adds no bytes at this point, but the call completes the tag, which can be fetched only
    // afterwards.
    if (EVP_EncryptFinal_ex(ctx.get(), cipher + written, &len) != 1) return std::nullopt;
    written += len;
    if (static_cast<std::size_t>(written) != plain.size() ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, Length(kTagBytes), cipher + written) != 1) {
        return std::nullopt;
    }
    return out;
}

// The plain text, or nothing when the bytes are short, altered, or sealed under another key or name.
std::optional<std::string> Open(ByteView key, ByteView sealed, std::string_view aad) {
    // Keeps the unsigned subtraction below from wrapping. Exactly 28 bytes pass and stand for an
    // empty text.
    if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const std::size_t cipherSize = sealed.size() - kNonceBytes - kTagBytes;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    std::string plain(cipherSize, '\0');
    // Copied because EVP_CIPHER_CTX_ctrl wants a non-const pointer and the view is read-only.
    ByteBuffer tag(sealed.end() - kTagBytes, sealed.end());
    int len = 0;
    const auto* aadBytes = reinterpret_cast<const unsigned char*>(aad.data());
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, Length(kNonceBytes), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), sealed.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, aadBytes, Length(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), plainBytes, &len, sealed.data() + kNonceBytes, Length(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, Length(kTagBytes), tag.data()) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // This is where the tag is checked. Until it succeeds the decrypted bytes are unverified and
    // must not leave the function.
    if (EVP_DecryptFinal_ex(ctx.get(), plainBytes + len, &tail) != 1) return std::nullopt;
    return plain;
}

}  // namespace

// Touches no file; the key is read when a secret first needs it.
CredentialStore::CredentialStore(PreferenceStore& prefs, std::filesystem::path keyFile)
    : prefs_(prefs), keyFile_(std::move(keyFile)) {}

CredentialStore CredentialStore::ForPlayerPrefs() {
    // With the store not open, the data folder is used, which is also where
    // AppPaths::PreferencesFile lies.
    const PreferenceStore& prefs = PlayerPrefs::Store();
    // Beside the store that holds the secrets, so the two travel and get removed together.
    std::filesystem::path folder = prefs.IsOpen() ? prefs.file().parent_path() : AppPaths::DataFolder();
    return CredentialStore(PlayerPrefs::Store(), folder / kKeyFileName);
}

// Looks at the prefix alone; whether the value can be decrypted shows only in GetSecret.
bool CredentialStore::IsProtected(std::string_view stored) { return stored.starts_with(kPrefix); }

std::optional<ByteBuffer> CredentialStore::Key(bool createIfMissing) {
    // Once loaded the key stays for the life of this object, and later changes to the file go
    // unnoticed.
    if (key_) return key_;
    if (FileSystem::Exists(keyFile_)) {
        // Asks for one byte more than a key has, so that a longer file cannot pass for a key of
        // the right size.
        std::optional<ByteBuffer> bytes = FileSystem::ReadBytes(keyFile_, kKeyBytes + 1);
        if (bytes && bytes->size() == kKeyBytes) {
            struct stat st {};
            // The octal mask 077 covers all rights of group and others: mode 0640 leaves 040 and
            // is tightened to 0600, while 0600 leaves 0.
            if (::stat(keyFile_.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
                Log::Warning("Credential key file was readable by others; made private again");
                ::chmod(keyFile_.c_str(), 0600);
            }
            key_ = std::move(*bytes);
            return key_;
        }
        Log::Error("Credential key file {} is damaged; stored sign-in tokens cannot be read", keyFile_.string());
    }
    // A caller that only reads stops here, as a fresh key could not open anything stored before. A
    // writer goes on, and its new key replaces a damaged file.
    if (!createIfMissing) return std::nullopt;
    ByteBuffer fresh = SecureRandom::Bytes(kKeyBytes);
    if (fresh.size() != kKeyBytes) {
        Log::Error("No credential key: the system's random source failed");
        return std::nullopt;
    }
    if (!FileSystem::CreateFolder(keyFile_.parent_path()) ||
        !FileSystem::WritePrivateFileAtomic(keyFile_, AsString(fresh))) {
        Log::Error("No credential key: {} cannot be written", keyFile_.string());
        return std::nullopt;
    }
    // Held only after the file is written. Otherwise secrets could be sealed under a key that is
    // gone after the run.
    key_ = std::move(fresh);
    return key_;
}

bool CredentialStore::SetSecret(const std::string& key, std::string_view secret) {
    // An empty secret means none: it is stored as plain empty text, needs no key and reads back as
    // empty.
    if (secret.empty()) {
        prefs_.SetString(key, "");
        return true;
    }
    std::optional<ByteBuffer> k = Key(true);
    // Every sealing needs a fresh nonce, because GCM loses its protection when one repeats under
    // the same key. The same secret stored twice therefore gives different text.
    ByteBuffer nonce = SecureRandom::Bytes(kNonceBytes);
    std::optional<ByteBuffer> sealed;
    if (k && nonce.size() == kNonceBytes) sealed = Seal(*k, nonce, key, secret);
    // On failure the preference keeps its previous value, and the secret is never written in the
    // clear instead.
    if (!sealed) {
        Log::Error("Secret '{}' not stored: it could not be encrypted", key);
        return false;
    }
    prefs_.SetString(key, std::string(kPrefix) + Base64::Encode(*sealed));
    return true;
}

std::string CredentialStore::GetSecret(const std::string& key) {
    std::string stored = prefs_.GetString(key);
    if (stored.empty()) return {};
    if (!IsProtected(stored)) {
        // Written in the clear by an older build: protect it now and flush, so the clear copy goes.
        if (SetSecret(key, stored)) {
            prefs_.Save();
            Log::Info("Secret '{}' found in the clear; stored protected", key);
        }
        // The caller gets the secret even if protecting it failed; the next read then tries again.
        return stored;
    }
    std::optional<ByteBuffer> k = Key(false);
    std::optional<ByteBuffer> sealed = Base64::Decode(std::string_view(stored).substr(kPrefix.size()));
    std::optional<std::string> plain;
    if (k && sealed) plain = Open(*k, *sealed, key);
    // A missing key, broken Base64 and a failed tag check all end here. The stored text is left in
    // place, so it can be read again if the right key file returns.
    if (!plain) {
        Log::Warning("Secret '{}' cannot be decrypted; it reads as empty", key);
        return {};
    }
    return *plain;
}

}  // namespace vz
