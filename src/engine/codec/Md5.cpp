/*
 * Computes MD5 digests with OpenSSL and formats them as hex.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include "engine/Log.h"
#include "engine/codec/Hex.h"

namespace vz {

Md5::Digest Md5::Compute(ByteView bytes) {
    Digest digest{};
    EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned int length = 0;
    // The fetch gives null when no loaded OpenSSL provider offers MD5.
    if (md == nullptr || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, md, nullptr) != 1 ||
        length != digest.size()) {
        Log::Error("Md5: digest unavailable");
        // Clears anything partly written. Callers get an all-zero digest on failure, and the log
        // is the only other sign.
        digest.fill(0);
    }
    EVP_MD_free(md);
    return digest;
}

std::string Md5::Hex(ByteView bytes) {
    Digest digest = Compute(bytes);
    return vz::Hex::Encode(digest);
}

}  // namespace vz
