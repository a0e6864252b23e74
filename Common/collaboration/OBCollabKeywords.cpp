/*
 * Holds the payload limit of each known keyword and tells the handshake's keywords from the rest.
 * Both questions are answered by comparing the exact bytes of the keyword, so case and spacing
 * count.
 */
#include "Common/collaboration/OBCollabKeywords.h"

#include <array>
#include <utility>

namespace OBCollabKeyword {

namespace {

constexpr std::uint32_t kMebibyte = 1024 * 1024;
// Names and titles are the program's short strings.
constexpr std::uint32_t kMostName = 255;
// Has to agree with OBCollabHandshake::kChallengeLength, since a response carries a challenge and
// a proof of 32 bytes each, 64 in all.
constexpr std::uint32_t kNonceLength = 32;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 17> kMostPayloads{{
    {kConnectionAcknowledgement, 64},
    {kAddUser, kMostName},
    {kUpdateUser, kMostName},
    {kSessionStart, 0},
    {kDocumentTitle, kMostName},
    {kFile, 64 * kMebibyte},
    {kCommand, 16 * kMebibyte},
    {kRequestControl, kMostName},
    {kChangeControl, kMostName},
    {kReleaseControl, 0},
    {kDisconnect, kMostName},
    {kChat, 4096},
    {kSessionEnd, 0},
    {kInvalid, 0},
    {kAuthChallenge, kNonceLength},
    {kAuthResponse, 2 * kNonceLength},
    {kAuthConfirm, kNonceLength},
}};

} // namespace

// A limit of 0 and no limit differ: "session start" is known and must come empty, while an
// unlisted keyword yields nullopt.
std::optional<std::uint32_t> MostPayload(std::string_view keyword)
{
    for (const auto& [known, most] : kMostPayloads)
        if (known == keyword)
            return most;
    return std::nullopt;
}

bool IsHandshake(std::string_view keyword)
{
    return keyword == kAuthChallenge || keyword == kAuthResponse || keyword == kAuthConfirm;
}

} // namespace OBCollabKeyword
