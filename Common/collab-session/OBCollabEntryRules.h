// What the host and join dialogs accept, the preferences they remember, and how they tell the user about a bad
// entry. The join code is never remembered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class OBCollabEntryRules {
public:
    static constexpr const char* kPortKey = "Last Collab Port";
    static constexpr const char* kNameKey = "Last Collab Name";
    static constexpr const char* kAddressKey = "Last Collab Address";
    // The host's own address it listened on last, apart from the address a guest joined last.
    static constexpr const char* kHostAddressKey = "Last Collab Host Address";
    static constexpr const char* kDefaultPort = "5001";

    static constexpr std::int32_t kIncomplete = 211;
    static constexpr std::int32_t kNoName = 212;
    static constexpr std::int32_t kBadPort = 217;
    static constexpr std::int32_t kBadAddress = 228;

    // A decimal port from 1 to 65535, blanks around it allowed.
    static std::optional<std::int32_t> ParsePort(const std::string& text);
    // Four decimal numbers from 0 to 255 joined by periods.
    static bool IsDottedAddress(const std::string& text);

    // The stored port, or the default one when none is.
    static std::string StoredPort();
    static std::string Stored(const char* key);
    static void Store(const char* key, const std::string& value);

    // A note alert with that numbered string.
    static void Tell(std::int32_t message);
};
