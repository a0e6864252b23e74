// One entry of a script's scene list: the start of a scene heading paragraph in a screenplay text.
#pragma once

#include "Core/Common/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBSPParagraphRun;
class OBSPText;

class OBParagraphRef {
public:
    // The empty reference: offset 0 and no text.
    OBParagraphRef() = default;
    OBParagraphRef(std::int32_t offset, OBSPText* text) : mOffset(offset), mText(text) {}

    std::int32_t Offset() const { return mOffset; }
    OBSPText* Text() const { return mText; }
    bool IsValid() const { return mText != nullptr; }

    // The whole scene starting here; the unset range without a text.
    OBGenericRange<int> Range() const;
    // The heading's paragraph run; null without one.
    OBSPParagraphRun* Run() const;
    // A copy of the source on the heading's paragraph, in place of any run it has.
    void SetRunInfo(const OBSPParagraphRun& source) const;
    // The label of the page the heading starts on; "" without a text.
    std::string PageLabel() const;
    // The scene's length in eighths of a page, without its end-of-scene marker and trailing blanks; "0" without a
    // text.
    std::string LengthInEighths() const;

    friend bool operator==(const OBParagraphRef&, const OBParagraphRef&) = default;

private:
    std::int32_t mOffset = 0;
    OBSPText* mText = nullptr;
};
