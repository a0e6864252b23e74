// A four-character identifier (clipboard flavour, Mac file type) made from a text or a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OBFourCharCode {
public:
    explicit OBFourCharCode(std::uint32_t code);
    // Keeps the first four characters; a shorter text counts as padded with spaces.
    explicit OBFourCharCode(std::string_view text);

    // The number of the text when there is one, otherwise the number given.
    std::uint32_t GetOSType() const;
    const std::string& GetText() const { return mText; }
    std::uint32_t GetCode() const { return mCode; }

    // Orders by the number taken as signed, so codes from 0x80000000 up sort first.
    bool operator<(const OBFourCharCode& other) const;

private:
    static std::uint32_t CodeOfText(std::string_view text);

    std::string mText;
    std::uint32_t mCode;
};
