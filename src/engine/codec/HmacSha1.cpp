/*
 * Computes HMAC-SHA1 tags through OpenSSL's EVP_MAC interface; the text forms pass the same tag on
 * to the Hex or Base64 encoder.
 */
#include "engine/codec/HmacSha1.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Hex.h"

namespace vz {

ByteBuffer HmacSha1::Compute(ByteView key, ByteView data) {
    ByteBuffer tag(kDigestSize);
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MAC_CTX* ctx = mac != nullptr ? EVP_MAC_CTX_new(mac) : nullptr;
    char digestName[] = "SHA1";
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
        OSSL_PARAM_construct_end(),
    };
    // A null key means "keep the previous key" to OpenSSL, so an empty key still needs a real pointer.
    static const uint8_t kNoKey = 0;
    const uint8_t* keyData = key.empty() ? &kNoKey : key.data();
    size_t length = 0;
    // The first failing step skips the rest, so success and failure share the cleanup below. The
    // free functions accept null.
    bool ok = ctx != nullptr && EVP_MAC_init(ctx, keyData, key.size(), params) == 1 &&
              EVP_MAC_update(ctx, data.data(), data.size()) == 1 &&
              EVP_MAC_final(ctx, tag.data(), &length, tag.size()) == 1 && length == kDigestSize;
    EVP_MAC_CTX_free(ctx);
    EVP_MAC_free(mac);
    if (!ok) {
        Log::Error("HmacSha1: signing failed");
        return {};
    }
    return tag;
}

std::string HmacSha1::Hex(std::string_view key, std::string_view data) {
    // A failed Compute gives an empty tag and therefore empty text, which callers can tell from
    // the usual 40 characters.
    return vz::Hex::Encode(Compute(key, data));
}

std::string HmacSha1::Base64(std::string_view key, std::string_view data) {
    // The temporary tag lives until the full expression ends, so the view stays valid during
    // Encode.
    return vz::Base64::Encode(ByteView(Compute(key, data)));
}

}  // namespace vz
