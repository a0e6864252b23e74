// A partial character format: a font spec whose valid attributes are the ones it changes.
#pragma once

#include "Core/Common/values/OBFontSpec.h"

#include <cstdint>
#include <string>

// Every setter also marks its attribute valid; SetStyle marks exactly the bits it sets.
class OBFontDesc : public OBFontSpec {
public:
    static constexpr std::uint32_t kAllStyles = 0x0FFFFFFF;

    // The default font, 12 points, black on white, nothing valid: it changes nothing.
    OBFontDesc();

    // The font spec's fields, then the flags.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    void SetName(const std::string& name) override;
    void SetSize(std::int32_t size) override;
    void SetStyle(std::uint32_t style) override;
    void SetTextColor(const OBColor& color) override;
    void SetBackgroundColor(const OBColor& color) override;
    void SetCustomStyle(std::int32_t style) override;
    void SetAdornmentStyle(std::int32_t style) override;

    // Equal flags, and equal values where set (the whole style where any style bit is valid).
    bool operator==(const OBFontDesc& other) const;
    bool operator!=(const OBFontDesc& other) const { return !(*this == other); }

    bool IsFontValid() const { return mFontValid; }
    bool IsSizeValid() const { return mSizeValid; }
    std::uint32_t GetValidStyles() const { return mValidStyles; }
    bool IsTextColorValid() const { return mTextColorValid; }
    bool IsBackgroundColorValid() const { return mBackgroundColorValid; }
    bool IsCustomStyleValid() const { return mCustomStyleValid; }
    bool IsAdornmentStyleValid() const { return mAdornmentStyleValid; }
    void SetFontValid(bool valid) { mFontValid = valid; }
    void SetSizeValid(bool valid) { mSizeValid = valid; }
    void SetValidStyles(std::uint32_t styles) { mValidStyles = styles; }
    void SetTextColorValid(bool valid) { mTextColorValid = valid; }
    void SetBackgroundColorValid(bool valid) { mBackgroundColorValid = valid; }
    void SetCustomStyleValid(bool valid) { mCustomStyleValid = valid; }
    void SetAdornmentStyleValid(bool valid) { mAdornmentStyleValid = valid; }

private:
    bool mFontValid = false;
    bool mSizeValid = false;
    std::uint32_t mValidStyles = 0;
    bool mTextColorValid = false;
    bool mBackgroundColorValid = false;
    bool mCustomStyleValid = false;
    bool mAdornmentStyleValid = false;
};

// Descriptions that change one attribute, or all of them.
OBFontDesc OBFontDescFromSpec(const OBFontSpec& spec);
OBFontDesc OBFontDescName(const std::string& name);
OBFontDesc OBFontDescSize(std::int32_t size);
// Replaces the whole style: the bits given are set, all others cleared.
OBFontDesc OBFontDescStyle(std::uint32_t style);
// Switches the given bits on and leaves the others.
OBFontDesc OBFontDescAddStyle(std::uint32_t bits);
// Switches the given bits off and leaves the others.
OBFontDesc OBFontDescStyleMask(std::uint32_t bits);
OBFontDesc OBFontDescTextColor(const OBColor& color);
OBFontDesc OBFontDescBackgroundColor(const OBColor& color);
OBFontDesc OBFontDescCustomStyle(std::int32_t style);
OBFontDesc OBFontDescAdornmentStyle(std::int32_t style);

// The outcome of asking the user for a font.
class OBFontDescChoice {
public:
    // Invalid, with a default description.
    OBFontDescChoice() = default;
    explicit OBFontDescChoice(const OBFontDesc& desc) : mValid(true), mDesc(desc) {}

    // Asks the user for a font, starting from the current one; invalid when the user cancels.
    static OBFontDescChoice AskUser(const OBFontDesc& current);

    bool IsValid() const { return mValid; }
    OBFontDesc GetDesc() const { return mDesc; }

private:
    bool mValid = false;
    OBFontDesc mDesc;
};
