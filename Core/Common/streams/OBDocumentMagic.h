// The numbers that open the stream header of a binary document, ordinary or locked.
#pragma once

#include <cstdint>

constexpr std::uint32_t kOBDocumentMagic = 0x0B0B0B0B;
constexpr std::uint32_t kOBLockedDocumentMagic = 0x0B999999;
