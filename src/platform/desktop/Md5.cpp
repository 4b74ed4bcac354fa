/*
 * Computes the 16-byte MD5 digest of a byte string through OpenSSL, and throws if OpenSSL reports
 * a failure.
 */
#include "platform/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

std::array<unsigned char, 16> platform::Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}
