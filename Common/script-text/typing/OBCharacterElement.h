// A character cue split into its name and its extension, the script's continued mark kept out of both.
#pragma once

#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/typing/OBTextElement.h"

#include <string_view>

class OBCharacterElement : public OBTextElement {
public:
    // The cue at the selection, against the text's lists and continued mark.
    explicit OBCharacterElement(OBSPText& text);
    OBCharacterElement(std::string cue, const OBSPTextData::Stored& lists, const std::string& continuedMark);

    // False once the extension is closed by ")".
    bool IsAtPartEnd(std::int32_t offset) const override;
    std::int32_t PartAt(std::int32_t offset) const override;
    std::int32_t NextPart(std::int32_t offset) const override;

    // The cue's text before its first "(", without leading blanks, and without trailing ones when asked; its case
    // as written.
    static std::string NameFromCue(std::string_view cue, bool trimRight);

    // Trimmed and upper-cased.
    std::string GetName() const;
    // Trimmed at the right and upper-cased.
    std::string GetExtension() const;
    bool HasExtension() const { return mExtensionEnd > mNameEnd; }
    bool HasContinuedMark() const { return mContinuedMarkEnd > mContinuedMarkStart; }
    std::int32_t ContinuedMarkStart() const { return mContinuedMarkStart; }

protected:
    std::int32_t PartEndWithBlanks(std::int32_t offset) const override;

private:
    void Parse(const OBSPTextData::Stored& lists, const std::string& continuedMark);
    void ParseNameAndExtension(const OBSPTextData::Stored& lists, const std::string& continuedMark);
    void EndNameAtOpenParenthesis();

    std::int32_t mNameEnd = 0;
    std::int32_t mExtensionEnd = 0;
    std::int32_t mContinuedMarkStart = 0;
    std::int32_t mContinuedMarkEnd = 0;
};
