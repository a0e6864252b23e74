/*
 * Makes the join codes and challenges and computes and compares the proofs for both ends of a
 * connection. Randomness and the authentication code come from the factory, which must exist
 * before the first call that needs them. Guest and host proofs cover the same two challenges under
 * different labels and in opposite order, so one side's proof cannot be returned as the other's.
 */
#include "Common/collaboration/OBCollabHandshake.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Core/Common/base/OBException.h"

#include <cctype>

namespace {

// 32 symbols without 0, 1, I and O, so that a code read aloud or copied by hand survives.
constexpr std::string_view kJoinCodeSymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// MakeJoinCode's even spread depends on this length dividing 256.
static_assert(kJoinCodeSymbols.size() == 32);

OBCollabFactory& Factory()
{
    OBCollabFactory* factory = OBCollabFactory::Instance();
    OB_ASSERT(factory != nullptr, "Common/collaboration/OBCollabHandshake");
    return *factory;
}

// No separators are needed as long as both challenges have their fixed length.
std::string Joined(std::string_view label, std::string_view first, std::string_view second)
{
    std::string message(label);
    message += first;
    message += second;
    return message;
}

} // namespace

// Turns each random byte into one symbol: byte 200 gives index 200 % 32 = 8, which is 'A'.
std::string OBCollabHandshake::MakeJoinCode()
{
    std::string code = Factory().RandomBytes(kJoinCodeLength);
    // 256 is a multiple of 32, so every symbol is as likely.
    for (char& symbol : code)
        symbol = kJoinCodeSymbols[static_cast<unsigned char>(symbol) % kJoinCodeSymbols.size()];
    return code;
}

std::string OBCollabHandshake::KeyOfJoinCode(std::string_view typed)
{
    std::string key;
    // The casts matter because the character functions are undefined for negative values. "ab2 c"
    // becomes "AB2C".
    for (const char character : typed)
        if (!std::isspace(static_cast<unsigned char>(character)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return key;
}

std::string OBCollabHandshake::MakeChallenge()
{
    return Factory().RandomBytes(kChallengeLength);
}

std::string OBCollabHandshake::GuestProof(std::string_view key, std::string_view hostChallenge,
                                          std::string_view guestChallenge)
{
    return Factory().AuthenticationCode(key, Joined("ombrel guest", hostChallenge, guestChallenge));
}

std::string OBCollabHandshake::HostProof(std::string_view key, std::string_view guestChallenge,
                                         std::string_view hostChallenge)
{
    return Factory().AuthenticationCode(key, Joined("ombrel host", guestChallenge, hostChallenge));
}

bool OBCollabHandshake::IsSameProof(std::string_view proof, std::string_view expected)
{
    // An empty expected proof matches nothing, not even another empty one.
    if (proof.size() != expected.size() || expected.empty())
        return false;
    unsigned char difference = 0;
    // Collects the differing bits of every byte instead of stopping at the first difference.
    for (std::size_t index = 0; index < expected.size(); ++index)
        difference |= static_cast<unsigned char>(proof[index] ^ expected[index]);
    return difference == 0;
}
