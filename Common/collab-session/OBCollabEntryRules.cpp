/*
 * Turns what a user types for a port or an address into an accept or refuse answer, and reads,
 * writes and reports through the preferences and the user's questions. Both parsers work on plain
 * characters and bound the number of digits before converting them, so the conversion can't
 * overflow. Nothing is kept between calls except in the preferences.
 */
#include "Common/collab-session/OBCollabEntryRules.h"

#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/strings/OBStringResource.h"

#include <cctype>

namespace {

constexpr std::int32_t kHighestPort = 65535;
constexpr int kAddressParts = 4;
constexpr int kHighestAddressPart = 255;
constexpr std::size_t kLongestAddressPart = 3;

bool IsDigit(char character)
{
    // The cast matters because isdigit is undefined for a negative char, which a non-ASCII
    // character can be.
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The digits from `start` up to the next period or the end, when they form a number from 0 to 255.
bool ReadAddressPart(const std::string& text, std::size_t& start)
{
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    const std::size_t length = end - start;
    // The length is tested before stoi runs, so "007" passes as 7 and "256" is refused. On refusal
    // the caller's position stays where it was.
    if (length == 0 || length > kLongestAddressPart || std::stoi(text.substr(start, length)) > kHighestAddressPart)
        return false;
    start = end;
    return true;
}

} // namespace

std::optional<std::int32_t> OBCollabEntryRules::ParsePort(const std::string& text)
{
    const std::string digits = Trimmed(text);
    // Five digits are enough for 65535; "99999" still gets through here and falls to the range
    // test, as does "0".
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    for (const char character : digits)
        if (!IsDigit(character))
            return std::nullopt;
    const std::int32_t port = std::stoi(digits);
    if (port < 1 || port > kHighestPort)
        return std::nullopt;
    return port;
}

bool OBCollabEntryRules::IsDottedAddress(const std::string& text)
{
    std::size_t position = 0;
    for (int part = 0; part < kAddressParts; ++part) {
        if (part > 0 && (position >= text.size() || text[position++] != '.'))
            return false;
        if (!ReadAddressPart(text, position))
            return false;
    }
    // Refuses leftovers: "1.2.3.4.5" stops at position 7 of 9.
    return position == text.size();
}

std::string OBCollabEntryRules::Stored(const char* key)
{
    std::string value;
    OBPreference().GetString(key, value);
    return value;
}

std::string OBCollabEntryRules::StoredPort()
{
    const std::string port = Stored(kPortKey);
    return port.empty() ? kDefaultPort : port;
}

void OBCollabEntryRules::Store(const char* key, const std::string& value)
{
    OBPreference().SetString(key, value);
}

void OBCollabEntryRules::Tell(std::int32_t message)
{
    OBQuestion question;
    question.mAlertType = 1;
    question.mMessage = OBStringResource(message).GetString();
    question.mOKText = OBQuestion::kStandardButton;
    OBUserInteraction::Get().Ask(question);
}
