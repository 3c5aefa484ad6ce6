/*
 * Makes random secrets and the digests by which they are stored and found again, both as lowercase
 * hex text.
 */
#include "devserver/store/Secrets.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace moonharbor::devserver {
namespace {

// Two digits per byte, zero-padded: 0x0a gives "0a", so 16 bytes make 32 characters.
std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string newSecret() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("the system has no random bytes");
    return toHex(bytes);
}

// Equal input gives an equal 64-character digest, which lets queries match on it. Another
// algorithm would leave stored rows unfindable.
std::string digestOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return toHex(digest);
}

}  // namespace moonharbor::devserver
