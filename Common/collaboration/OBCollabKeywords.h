// The keywords of the collaboration's packets, byte for byte as they travel, and the most payload each may carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace OBCollabKeyword {

inline constexpr std::string_view kConnectionAcknowledgement = "Connection Acknowledgement";
inline constexpr std::string_view kAddUser = "add user";
inline constexpr std::string_view kUpdateUser = "update user";
inline constexpr std::string_view kSessionStart = "session start";
inline constexpr std::string_view kDocumentTitle = "DocumentTitle";
inline constexpr std::string_view kFile = "herre's the file!";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kRequestControl = "request control";
inline constexpr std::string_view kChangeControl = "change control";
inline constexpr std::string_view kReleaseControl = "release control";
inline constexpr std::string_view kDisconnect = "disconnect";
inline constexpr std::string_view kChat = "chat";
inline constexpr std::string_view kSessionEnd = "session end";
inline constexpr std::string_view kInvalid = "Invalid";
// The handshake that admits a connection before its acknowledgement.
inline constexpr std::string_view kAuthChallenge = "auth challenge";
inline constexpr std::string_view kAuthResponse = "auth response";
inline constexpr std::string_view kAuthConfirm = "auth confirm";

// No keyword is longer; a peer that announces a longer one is not speaking this protocol.
inline constexpr std::uint32_t kMostKeywordLength = 32;
// An unknown keyword's packet is skipped when it carries no more than this.
inline constexpr std::uint32_t kMostUnknownPayload = 4096;

// The most payload a known keyword may carry; none for a keyword this program does not know.
std::optional<std::uint32_t> MostPayload(std::string_view keyword);
// The handshake's own keywords, the only ones a connection may send before its proof.
bool IsHandshake(std::string_view keyword);

} // namespace OBCollabKeyword
