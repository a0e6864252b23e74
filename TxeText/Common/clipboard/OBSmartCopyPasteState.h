// How a copied range sat in its text: on paragraph, word and sentence boundaries, and whether it began or ended with
// a paragraph mark, so that a paste can put back the spaces and marks the copy left behind.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

class OBRangeSpec;
class OBTxeText;

class OBSmartCopyPasteState : public OBStreamObject {
public:
    // Every flag false.
    OBSmartCopyPasteState() = default;
    OBSmartCopyPasteState(OBTxeText& text, const OBRangeSpec& spec);

    // Whether the range holds at least one whole sentence.
    static bool RangeHoldsSentence(OBTxeText& text, const OBRangeSpec& spec);

    // StartsParagraph, EndsParagraph, WordBoundaryBefore, WordBoundaryAfter, HoldsSentence, StartsWithReturn,
    // EndsWithReturn: not the members' order.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    bool StartsParagraph() const { return mStartsParagraph; }
    bool EndsParagraph() const { return mEndsParagraph; }
    bool WordBoundaryBefore() const { return mWordBoundaryBefore; }
    bool WordBoundaryAfter() const { return mWordBoundaryAfter; }
    bool StartsWithReturn() const { return mStartsWithReturn; }
    bool EndsWithReturn() const { return mEndsWithReturn; }
    void SetEndsWithReturn(bool ends) { mEndsWithReturn = ends; }
    bool HoldsSentence() const { return mHoldsSentence; }

private:
    bool mStartsParagraph = false;
    bool mEndsParagraph = false;
    bool mWordBoundaryBefore = false;
    bool mWordBoundaryAfter = false;
    bool mStartsWithReturn = false;
    bool mEndsWithReturn = false;
    bool mHoldsSentence = false;
};
