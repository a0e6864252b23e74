// The system's randomness and message authentication, for proofs that a peer knows a shared secret.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes from the operating system's cryptographic random source.
std::string SystemRandomBytes(std::size_t count);
// HMAC-SHA-256 of the message under the key: 32 bytes.
std::string HmacSha256(std::string_view key, std::string_view message);
