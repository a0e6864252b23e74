// The proofs that admit a connection to a session: each side shows, without sending it, that it knows the key
// (the join code the host gives its guests, or the host's own key), over fresh random challenges from both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class OBCollabHandshake {
public:
    static constexpr std::size_t kChallengeLength = 32;
    static constexpr std::size_t kJoinCodeLength = 10;

    // A new join code: letters and digits that cannot be mistaken for one another, from the system's randomness.
    static std::string MakeJoinCode();
    // A code as a user typed it, as the key it stands for: upper case, without blanks.
    static std::string KeyOfJoinCode(std::string_view typed);
    static std::string MakeChallenge();

    // What the guest sends after its own challenge, and what the host answers with.
    static std::string GuestProof(std::string_view key, std::string_view hostChallenge, std::string_view guestChallenge);
    static std::string HostProof(std::string_view key, std::string_view guestChallenge, std::string_view hostChallenge);
    // Compares in a time that does not depend on where the two differ.
    static bool IsSameProof(std::string_view proof, std::string_view expected);
};
