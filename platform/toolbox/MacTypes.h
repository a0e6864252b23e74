// The toolbox's basic types, status codes and four-character codes, as the system's code spells them.
#pragma once

#include <cstdint>

using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using SInt16 = std::int16_t;
using SInt32 = std::int32_t;
using Boolean = unsigned char;
using OSStatus = std::int32_t;
using OSErr = std::int16_t;
using OSType = std::uint32_t;
using FourCharCode = std::uint32_t;

constexpr OSStatus noErr = 0;
constexpr OSStatus paramErr = -50;
constexpr OSStatus eventParameterNotFoundErr = -9870;
constexpr OSStatus eventNotHandledErr = -9874;

// 'abcd' without the compiler's multi-character literals.
constexpr FourCharCode FourCC(const char (&text)[5])
{
    return (static_cast<FourCharCode>(static_cast<unsigned char>(text[0])) << 24)
        | (static_cast<FourCharCode>(static_cast<unsigned char>(text[1])) << 16)
        | (static_cast<FourCharCode>(static_cast<unsigned char>(text[2])) << 8)
        | static_cast<FourCharCode>(static_cast<unsigned char>(text[3]));
}
