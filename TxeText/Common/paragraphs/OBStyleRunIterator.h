// Walks the style runs of a range of a text with the character, paragraph and font records behind each run: how
// exporters and finders read formatted text.
//
// Invariant: while the walk is open the engine document and its format tables stay in use, so a run reference is
// good until the next step or the iterator's end.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "text-engine/txeRecords.h"
#include "text-engine/txeMemory.h"

#include <cstdint>
#include <string>

class OBRangeSpec;
class OBTxeText;
class OBStyleRunIterator;

// The current run of a walk, clipped to the walked range; null at the end.
class OBStyleRunRef {
public:
    OBStyleRunRef() = default;

    void Clear() { mIterator = nullptr; }
    bool IsValid() const { return mIterator != nullptr; }

    std::int32_t Start() const;
    OBGenericRange<int> Range() const;
    std::int32_t Length() const;
    // Bit n set when the run's n-th style is on.
    std::uint32_t StyleBits() const;
    // The revision stamp in a screenplay.
    std::int32_t StyleClass() const;
    // 0 for plain text.
    std::uint32_t EmbedRef() const;
    std::int32_t PointSize() const;
    std::string FontName() const;
    std::int32_t Justification() const;
    // As the engine stores them.
    std::int32_t LeftIndent() const;
    std::int32_t RightIndent() const;
    std::int32_t FirstIndent() const;
    std::int32_t SpaceBefore() const;
    // 1 single, 2 one and a half, 3 anything else.
    std::int32_t LineSpacingKind() const;
    OBStyleSheetID StyleSheetID() const;
    // The index of the run's style record: runs of one record have one font.
    std::uint16_t StyleIndex() const;

private:
    friend class OBStyleRunIterator;
    explicit OBStyleRunRef(const OBStyleRunIterator* iterator) : mIterator(iterator) {}
    const txeRunWalker& Walker() const;

    const OBStyleRunIterator* mIterator = nullptr;
};

class OBStyleRunIterator {
public:
    OBStyleRunIterator(OBTxeText& text, const OBRangeSpec& spec);
    OBStyleRunIterator(const OBStyleRunIterator&) = delete;
    OBStyleRunIterator& operator=(const OBStyleRunIterator&) = delete;
    ~OBStyleRunIterator();

    // The first run of the range, then each following one that starts before the range's end; null after them and
    // at once over an empty range.
    OBStyleRunRef Next();
    // The mirror of Next: the last run of the range first, then each one before it.
    OBStyleRunRef Previous();

private:
    friend class OBStyleRunRef;
    // False, and no walk, over an empty range.
    bool BeginWalkAt(std::int32_t offset);

    OBGenericRange<int> mRange;
    txeMemoryUse<txeDocument> mDocument;
    bool mStarted = false;
    txeRunWalker mWalker{};
};
