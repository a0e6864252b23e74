// The face a text shows to range specs: the few queries they are resolved with.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdint>

class OBTextPosition;

// Callers use the public operations; a text implements the protected slots.
// Offsets outside the text are passed on as they are; no result is clamped.
class OBRangeSpecAccessor {
public:
    virtual ~OBRangeSpecAccessor() = default;

    OBGenericRange<int> GetRange(const OBRangeSpec& spec) { return spec.GetRange(*this); }
    OBGenericRange<int> GetParagraphRange(std::int32_t offset) { return ParagraphRangeAt(offset); }
    OBGenericRange<int> GetWordRange(std::int32_t offset) { return WordRangeAt(offset); }
    OBGenericRange<int> GetLineRange(std::int32_t offset) { return LineRangeAt(offset); }
    OBGenericRange<int> GetPageRange(std::int32_t page) { return PageRange(page); }
    OBGenericRange<int> GetSelectionRange() { return SelectionRange(); }
    OBGenericRange<int> GetDocumentRange() { return DocumentRange(); }
    std::int32_t GetOffset(const OBTextPosition& position) { return OffsetOf(position); }
    std::int32_t GetOffsetFromPoint(const OBGenericPoint<int>& point) { return OffsetAtPoint(point); }
    // -1 when the text keeps no anchor.
    std::int32_t GetAnchor() { return AnchorOffset(); }
    OBGenericRange<int> GetVisibleRange() { return VisibleRange(); }
    // The code as a signed byte widened (codes 128 and above are negative); 0 outside the text.
    std::int32_t GetCharAt(std::int32_t offset) { return CharacterAt(offset); }

protected:
    // From the paragraph's first character to just after its mark (13); the last paragraph
    // ends at the text's end, with or without a mark.
    virtual OBGenericRange<int> ParagraphRangeAt(std::int32_t offset) = 0;
    virtual OBGenericRange<int> WordRangeAt(std::int32_t offset) = 0;
    // The laid-out line, its trailing blank or paragraph mark included.
    virtual OBGenericRange<int> LineRangeAt(std::int32_t offset) = 0;
    virtual OBGenericRange<int> PageRange(std::int32_t page) = 0;
    // Start not after end.
    virtual OBGenericRange<int> SelectionRange() = 0;
    // 0 to the number of characters.
    virtual OBGenericRange<int> DocumentRange() = 0;
    virtual std::int32_t OffsetOf(const OBTextPosition& position) = 0;
    // The point is in the text's view coordinates.
    virtual std::int32_t OffsetAtPoint(const OBGenericPoint<int>& point) = 0;
    // Where the current selection was begun: the end that stays when it is extended.
    virtual std::int32_t AnchorOffset() { return -1; }
    virtual OBGenericRange<int> VisibleRange() = 0;
    virtual std::int32_t CharacterAt(std::int32_t offset) = 0;
};
