// One piece of a script's text as the comparison of two scripts sees it: a word with the blanks after it, a gap
// between words, or a paragraph. Two pieces are equal when their texts are, byte for byte.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBScript;

class OBSequenceElement {
public:
    // The numbers are the comparison's own.
    enum class Kind : std::int32_t { Added = 0, Removed = 1, Unchanged = 2 };

    virtual ~OBSequenceElement() = default;

    bool operator==(const OBSequenceElement& other) const { return mText == other.mText; }

    OBScript& GetScript() const { return *mScript; }
    Kind GetKind() const { return mKind; }
    void SetKind(Kind kind) { mKind = kind; }
    const std::string& GetText() const { return mText; }
    // The characters it stands for in its script's text; never empty.
    const OBGenericRange<int>& GetRange() const { return mRange; }
    // The last piece of a sequence that reached the end of its text, whose last paragraph has no mark.
    bool IsAtDocumentEnd() const { return mAtDocumentEnd; }
    void SetAtDocumentEnd() { mAtDocumentEnd = true; }

protected:
    OBSequenceElement(OBScript& script, Kind kind) : mScript(&script), mKind(kind) {}

    void SetRange(const OBGenericRange<int>& range, std::string text);

private:
    bool mAtDocumentEnd = false;
    OBScript* mScript;
    Kind mKind;
    std::string mText;
    OBGenericRange<int> mRange = OBGenericRange<int>::None();
};

// The word at an offset with the spaces after it, or the gap between words that starts there; neither reaches past
// the limit, the end of the stretch being compared.
class OBWordElement : public OBSequenceElement {
public:
    OBWordElement(OBScript& script, Kind kind, std::int32_t offset, std::int32_t limit);
};

// The paragraph at an offset: its text without the paragraph mark, its range with it.
class OBParagraphElement : public OBSequenceElement {
public:
    OBParagraphElement(OBScript& script, Kind kind, std::int32_t offset);
};
