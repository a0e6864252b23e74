#include "text-engine/internal/txeLineBreak.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeLineBuilder.h"
#include "text-engine/txeRunWalker.h"

#include <algorithm>
#include <span>

namespace {

// Characters that may not end or begin a line, per script; a double-byte character is its first byte times 256 plus
// its second.
constexpr std::uint16_t kJapaneseNoLineEnd[] = {
    0x24, 0x28, 0x5B, 0x5C, 0x7B, 0xA2, 0x8165, 0x8167, 0x8169, 0x816B, 0x816D, 0x816F, 0x8171, 0x8173, 0x8175,
    0x8177, 0x8179, 0x818F, 0x8190, 0x8192};

constexpr std::uint16_t kJapaneseNoLineStart[] = {
    0x21, 0x25, 0x29, 0x2C, 0x2E, 0x3F, 0x5D, 0x7D, 0xC1, 0xA2, 0xA3, 0xDB, 0xB4, 0xA4, 0xA9, 0xBB, 0xC7, 0xC2, 0xA8,
    0xE1, 0xA1, 0xA7, 0x8141, 0x8142, 0x8143, 0x8144, 0x8145, 0x8146, 0x8147, 0x8148, 0x8149, 0x814A, 0x814B, 0x8152,
    0x8153, 0x8154, 0x8155, 0x8158, 0x815B, 0x8166, 0x8168, 0x816A, 0x816C, 0x816E, 0x8170, 0x8172, 0x8174, 0x8176,
    0x8178, 0x817A, 0x818B, 0x818C, 0x818D, 0x818E, 0x8191, 0x8193, 0x81F1, 0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7,
    0x82C1, 0x82E1, 0x82E3, 0x82E5, 0x82EC, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8362, 0x8383, 0x8385, 0x8387,
    0x838E, 0x8395, 0x8396};

constexpr std::uint16_t kTraditionalChineseNoLineEnd[] = {
    0x28, 0x5B, 0x7B, 0xA15D, 0xA15F, 0xA161, 0xA163, 0xA165, 0xA167, 0xA169, 0xA16B, 0xA16D, 0xA16F, 0xA171, 0xA173,
    0xA175, 0xA177, 0xA179, 0xA17B, 0xA17D, 0xA1A1, 0xA1A3, 0xA1A5, 0xA1A7, 0xA1A9, 0xA1AB};

constexpr std::uint16_t kTraditionalChineseNoLineStart[] = {
    0x21, 0x29, 0x2C, 0x2E, 0x3A, 0x3B, 0x3F, 0x5D, 0x7D, 0xA141, 0xA142, 0xA143, 0xA144, 0xA145, 0xA146, 0xA147,
    0xA148, 0xA149, 0xA14A, 0xA14B, 0xA14C, 0xA14D, 0xA14E, 0xA14F, 0xA150, 0xA151, 0xA152, 0xA153, 0xA154, 0xA155,
    0xA156, 0xA157, 0xA158, 0xA159, 0xA15A, 0xA15B, 0xA15C, 0xA15E, 0xA160, 0xA162, 0xA164, 0xA166, 0xA168, 0xA16A,
    0xA16C, 0xA16E, 0xA170, 0xA172, 0xA174, 0xA176, 0xA178, 0xA17A, 0xA17C, 0xA17E, 0xA1A2, 0xA1A4, 0xA1A6, 0xA1A8,
    0xA1AA, 0xA1AC};

constexpr std::uint16_t kKoreanNoLineEnd[] = {
    0x28, 0x5B, 0x5C, 0x7B, 0xA1AE, 0xA1B0, 0xA1B2, 0xA1B4, 0xA1B6, 0xA1B8, 0xA1BA, 0xA1BC, 0xA3A4, 0xA3A8, 0xA3DB,
    0xA3DC, 0xA3FB};

constexpr std::uint16_t kKoreanNoLineStart[] = {
    0x21, 0x25, 0x29, 0x2C, 0x2E, 0x3A, 0x3B, 0x3F, 0x5D, 0x7D, 0xA1A2, 0xA1AF, 0xA1B1, 0xA1B3, 0xA1B5, 0xA1B7,
    0xA1B9, 0xA1BB, 0xA1BD, 0xA1C6, 0xA1C7, 0xA1C8, 0xA1C9, 0xA1CB, 0xA3A1, 0xA3A5, 0xA3A9, 0xA3AC, 0xA3AE, 0xA3BA,
    0xA3BB, 0xA3BF, 0xA3DC, 0xA3DD, 0xA3FD};

constexpr std::uint16_t kSimplifiedChineseNoLineEnd[] = {
    0x28, 0x5B, 0x7B, 0xA1AE, 0xA1B0, 0xA1B2, 0xA1B4, 0xA1B6, 0xA1B8, 0xA1BA, 0xA1BC, 0xA1BE, 0xA3A8, 0xA3AE, 0xA3B0,
    0xA3B1, 0xA3B2, 0xA3B3, 0xA3B4, 0xA3B5, 0xA3B6, 0xA3B7, 0xA3B8, 0xA3B9, 0xA3DB, 0xA3FB};

constexpr std::uint16_t kSimplifiedChineseNoLineStart[] = {
    0x21, 0x29, 0x2C, 0x2E, 0x3A, 0x3B, 0x3F, 0x5D, 0x7D, 0xA1A2, 0xA1A3, 0xA1A4, 0xA1A5, 0xA1A6, 0xA1A7, 0xA1A8,
    0xA1A9, 0xA1AA, 0xA1AB, 0xA1AC, 0xA1AD, 0xA1AF, 0xA1B1, 0xA1B3, 0xA1B5, 0xA1B7, 0xA1B9, 0xA1BB, 0xA1BD, 0xA1BF,
    0xA1C3, 0xA3A1, 0xA3A2, 0xA3A7, 0xA3A9, 0xA3AC, 0xA3AE, 0xA3BA, 0xA3BB, 0xA3BF, 0xA3DD, 0xA3E0, 0xA3FC, 0xA3FD,
    0};

struct Prohibitions {
    std::int16_t script;
    std::span<const std::uint16_t> noLineEnd;
    std::span<const std::uint16_t> noLineStart;
};

constexpr Prohibitions kProhibitions[] = {
    {1, kJapaneseNoLineEnd, kJapaneseNoLineStart},
    {2, kTraditionalChineseNoLineEnd, kTraditionalChineseNoLineStart},
    {3, kKoreanNoLineEnd, kKoreanNoLineStart},
    {25, kSimplifiedChineseNoLineEnd, kSimplifiedChineseNoLineStart},
};
constexpr std::uint32_t kBlankRun = kTxeClassBlank;

// Outside clusters no character continues another, and a Roman font's characters have no prohibitions: no byte's
// break class holds these bits, and the masks of them alone the break classes answer too.
constexpr std::uint32_t kNotInByteClasses = kTxeClassContinuation | kTxeClassNoLineEnd | kTxeClassNoLineStart;

constexpr bool AnsweredByBreakClass(std::uint32_t mask)
{
    return mask == kTxeBreakMask || mask == kTxeClassContinuation || mask == kTxeClassNoLineEnd ||
           mask == kTxeClassNoLineStart;
}

bool Lists(std::span<const std::uint16_t> list, std::uint16_t character)
{
    return std::ranges::find(list, character) != list.end();
}

// Whether the walker's style run gives its characters the break classes of their bytes wherever they stand: the
// default procedure and hook in a Roman font give them.
bool RunClassesByByte(const txeDocument* document, const txeRunWalker* walker)
{
    const txeStyleRecord* style = walker->walkStyle;
    return document->breakClasses != nullptr && style->styleProcs.charClass == txeCharClass &&
           document->hooks.CharClassHook == txeDefaultCharClassHook &&
           (walker->walkFont->scriptClass & kTxeScriptBits) == 0 && style->clusterExtra <= 0 &&
           !(style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo)) &&
           !txeIsHiddenStyle(document, style);
}

// Whether every character from first to last stands in one style run that neither forbids breaks nor is passed
// over, and has the break classes of its bytes, a character after them following in the run. Looking moves the walker
// only where the characters' run is another.
bool InOneByteOnlyRun(const txeDocument* document, const txeTextBlock* block, txeRunWalker* walker,
                      std::int32_t first, std::int32_t last)
{
    if (first > last || last >= block->end - block->start)
        return false;
    const std::int32_t offset = block->start + last;
    if (offset < walker->walkStyleRun->runStart || offset >= walker->walkNextStyleRun->runStart)
        txeWalkSetOffset(walker, offset);
    return walker->walkStyleRun->runStart <= block->start + first && walker->walkNextStyleRun->runStart != offset + 1 &&
           RunClassesByByte(document, walker) &&
           !(walker->walkStyle->styleFlags & (kTxeStyleUnbreakable | kTxeStyleBreakPassOver));
}

// Answers class questions about the block's characters, as if moving the walker onto each one asked about: the walk
// moves only where the style run changes or the style procedure needs it there, and ends on the last one asked about.
// Uniform when every character asked about stands in one run InOneByteOnlyRun finds: each question is then one look in
// the byte table.
template <bool kUniformClasses>
class BlockClasses {
public:
    static constexpr bool kUniform = kUniformClasses;

    // The walk stood at the offset when the questions began.
    BlockClasses(txeDocument* document, txeTextBlock* block, txeRunWalker* walker, const std::uint8_t* text,
                 std::int32_t offset)
        : mDocument(document), mWalker(walker), mText(text), mKnown(document->breakClasses),
          mBlockStart(block->start), mLength(block->end - block->start), mOffset(offset)
    {
    }
    ~BlockClasses() { txeWalkSetOffset(mWalker, mOffset); }
    BlockClasses(const BlockClasses&) = delete;
    BlockClasses& operator=(const BlockClasses&) = delete;

    std::uint32_t At(std::int32_t position, std::uint32_t mask) const
    {
        if (kUniform && AnsweredByBreakClass(mask)) {
            mOffset = mBlockStart + position;
            // Known without a look when the mask holds no bit a byte's break class can.
            if (!(mask & ~kNotInByteClasses))
                return 0;
            return ByteClass(position) & mask;
        }
        Reach(position);
        if (!AnsweredByBreakClass(mask) || !BreakClassIsByteOnly(position))
            return Classify(position, mask);
        return ByteClass(position) & mask;
    }
    std::uint32_t StyleFlagsAt(std::int32_t position) const
    {
        Reach(position);
        return mWalker->walkStyle->styleFlags;
    }
    bool AtRunStart() const { return mOffset == mWalker->walkStyleRun->runStart; }
    bool IsContinuation(std::int32_t position) const
    {
        return position < Length() && At(position, kTxeClassContinuation) != 0;
    }
    // Whether a class answered holds a continuation: never one of a byte's.
    static bool Continues(std::uint32_t characterClass)
    {
        return !kUniform && (characterClass & kTxeClassContinuation);
    }
    // Moves the position back over one whole character, never below the line start; the class of the character
    // reached, or the class given when already at the line start.
    std::uint32_t StepBack(std::int32_t lineStart, std::int32_t* position, std::uint32_t characterClass) const
    {
        while (*position > lineStart) {
            --*position;
            characterClass = At(*position, kTxeBreakMask);
            if (!Continues(characterClass))
                break;
        }
        return characterClass;
    }
    std::int32_t ClusterSize() const { return mWalker->walkStyle->clusterExtra + 1; }
    // With uniform classes: the position moved back over the characters before it whose break classes hold none of
    // the bits, to one whose class does or the line start, as asking about each in turn would. A byte whose class is
    // not yet known holds every bit, so it is asked about.
    std::int32_t SkipBackWithout(std::int32_t lineStart, std::int32_t position, std::uint32_t bits) const
    {
        const std::int32_t from = position;
        while (position > lineStart && !(mKnown[mText[position - 1]] & bits))
            --position;
        if (position != from)
            mOffset = mBlockStart + position;
        return position;
    }

private:
    std::int32_t Length() const { return mLength; }
    std::uint32_t ByteClass(std::int32_t position) const
    {
        const std::uint8_t byte = mText[position];
        std::uint32_t& known = mKnown[byte];
        if (known == kTxeClassNotYetKnown)
            known = mDocument->globals->learntClasses.breaks[byte] = Classify(position, kTxeBreakMask);
        return known;
    }
    // The walker's style and runs are those of the character at the position.
    void Reach(std::int32_t position) const
    {
        mOffset = mBlockStart + position;
        if (mOffset < mWalker->walkStyleRun->runStart || mOffset >= mWalker->walkNextStyleRun->runStart)
            txeWalkSetOffset(mWalker, mOffset);
    }
    std::uint32_t Classify(std::int32_t position, std::uint32_t mask) const
    {
        txeWalkSetOffset(mWalker, mOffset);
        return mWalker->walkStyle->styleProcs.charClass(mDocument, mWalker, mText, mBlockStart, 0, Length(),
                                                        position, mask);
    }
    // Whether, in the lines being built, the character at the walker has the break classes its byte has wherever
    // it stands, unless a run in another font follows.
    bool BreakClassIsByteOnly(std::int32_t position) const
    {
        if (mWalker->walkNextStyleRun->runStart == mBlockStart + position + 1)
            return false;
        // The answer for the style stands for the style run, and most questions stay in one run.
        if (mWalker->walkStyleRun != mCheckedRun) {
            mCheckedRun = mWalker->walkStyleRun;
            mRunByteOnly = RunClassesByByte(mDocument, mWalker);
        }
        return mRunByteOnly;
    }

    txeDocument* mDocument;
    txeRunWalker* mWalker;
    const std::uint8_t* mText;
    // The document's break classes of byte values, and the block's place, held here as each question reads them.
    std::uint32_t* const mKnown;
    const std::int32_t mBlockStart;
    const std::int32_t mLength;
    mutable std::int32_t mOffset;
    mutable const txeRun* mCheckedRun = nullptr;
    mutable bool mRunByteOnly = false;
};

struct Search {
    std::int32_t lineStart;
    std::int32_t end;  // just past the first character that does not fit
    std::uint32_t optionalBreaks;
};

// A candidate found at the position: where the break falls and whether it is an optional break.
template <class Classes>
std::int32_t BreakAtCandidate(const Classes& classes, const Search& search, std::int32_t position,
                              std::uint32_t candidate, std::int32_t* result)
{
    if (candidate & kBlankRun) {
        while (position > search.lineStart) {
            if (!(classes.StepBack(search.lineStart, &position, candidate) & kBlankRun)) {
                ++position;
                while (position < search.end && classes.IsContinuation(position))
                    ++position;
                break;
            }
        }
    }
    if ((candidate & (kTxeClassPrintable | search.optionalBreaks)) &&
        !(candidate & (kTxeClassNoLineEnd | kTxeClassNoLineStart)))
        ++position;
    if (position < search.end) {
        while (position < search.end && classes.IsContinuation(position))
            ++position;
    } else {
        while (position > search.lineStart && classes.IsContinuation(position))
            --position;
    }
    *result = (candidate & search.optionalBreaks) ? 1 : 0;
    return position;
}

// Searches back from the end for a break opportunity; the line start when there is none.
template <class Classes>
std::int32_t SearchBack(const Classes& classes, const Search& search, std::int32_t* result)
{
    // Uniform classes stand in one run whose style neither forbids breaks nor is passed over.
    const std::uint32_t endFlags =
        !Classes::kUniform && search.lineStart < search.end ? classes.StyleFlagsAt(search.end - 1) : 0;
    std::int32_t position = search.end;
    while (position > search.lineStart) {
        if (Classes::kUniform) {
            position = classes.SkipBackWithout(search.lineStart, position,
                                               kTxeClassContinuation | kTxeClassBreakAfter | search.optionalBreaks);
            if (position == search.lineStart)
                break;
        }
        --position;
        const std::uint32_t flags = Classes::kUniform ? 0 : classes.StyleFlagsAt(position);
        if (flags & kTxeStyleUnbreakable) {
            if (flags & kTxeStyleBreakPassOver)
                continue;
            if (classes.AtRunStart())
                return position;
            if (endFlags & kTxeStyleUnbreakable)
                continue;
            return position + 1;
        }
        if (flags & kTxeStyleBreakPassOver)
            continue;
        std::uint32_t candidate = classes.At(position, kTxeBreakMask);
        if (Classes::Continues(candidate)) {
            ++position;
            candidate = classes.StepBack(search.lineStart, &position, candidate);
            if (Classes::Continues(candidate))
                continue;
        }
        if (candidate & (kTxeClassBreakAfter | search.optionalBreaks))
            return BreakAtCandidate(classes, search, position, candidate, result);
    }
    return search.lineStart;
}

template <class Classes>
std::int32_t ApplyProhibitions(const Classes& classes, std::int32_t lineStart, std::int32_t position,
                               std::int32_t* result)
{
    if (position > lineStart && (classes.At(position - 1, kTxeClassNoLineEnd) & kTxeClassNoLineEnd)) {
        --position;
        *result = 0;
    }
    while (position > lineStart && (classes.At(position, kTxeClassNoLineStart) & kTxeClassNoLineStart)) {
        --position;
        *result = 0;
    }
    return position;
}

// A word wider than the line is cut before its overflowing character; a line holds at least one character.
template <class Classes>
std::int32_t ForcedBreak(const Classes& classes, const Search& search)
{
    std::int32_t position = search.end;
    do {
        --position;
    } while (position > search.lineStart && classes.IsContinuation(position));
    if (position > search.lineStart)
        return position;
    do {
        position += classes.ClusterSize();
    } while (position < search.end && classes.IsContinuation(position));
    return position;
}

// The hook's answer with the classes.
template <class Classes>
std::int32_t BreakWith(const txeDocument* document, const Classes& classes, std::int32_t lineStart,
                       std::int32_t* breakAt, const std::int32_t* positions, std::int32_t* breakWidth,
                       std::int16_t noForcedBreak)
{
    const Search search{lineStart, *breakAt,
                        (document->attributes & kTxeNoOptionalBreaks) ? 0u : kTxeClassOptionalBreak};
    std::int32_t result = 0;
    std::int32_t position = SearchBack(classes, search, &result);
    position = ApplyProhibitions(classes, lineStart, position, &result);
    if (noForcedBreak == 0 && position == lineStart) {
        position = ForcedBreak(classes, search);
        result = 0;
    }
    *breakAt = position;
    if (result == 1 && position > 0)
        *breakWidth = positions[position] - positions[position - 1];
    return result;
}

} // namespace

std::int32_t txeDefaultWordBreakHook(txeDocument* document, txeTextBlock* block, txeRunWalker* walker,
                                     const std::uint8_t* text, std::int32_t lineStart, std::int32_t* breakAt,
                                     const std::int32_t* positions, const std::uint16_t*, std::int32_t* breakWidth,
                                     std::int16_t noForcedBreak)
{
    const std::int32_t offset = walker->walkOffset;
    if (InOneByteOnlyRun(document, block, walker, lineStart, *breakAt))
        return BreakWith(document, BlockClasses<true>(document, block, walker, text, offset), lineStart, breakAt,
                         positions, breakWidth, noForcedBreak);
    return BreakWith(document, BlockClasses<false>(document, block, walker, text, offset), lineStart, breakAt,
                     positions, breakWidth, noForcedBreak);
}

std::uint32_t txeDefaultCharClassHook(txeDocument*, const std::uint8_t* character, std::int32_t byteCount,
                                      const txeStyleRecord*, const txeFontRecord* font, std::uint32_t classSoFar)
{
    const std::int16_t script = static_cast<std::int16_t>(font->scriptClass & kTxeScriptBits);
    const std::uint16_t code =
        byteCount == 2 ? static_cast<std::uint16_t>(character[0] << 8 | character[1]) : character[0];
    for (const Prohibitions& prohibitions : kProhibitions) {
        if (prohibitions.script != script)
            continue;
        if (Lists(prohibitions.noLineStart, code))
            return classSoFar | kTxeClassNoLineStart;
        if (Lists(prohibitions.noLineEnd, code))
            return classSoFar | kTxeClassNoLineEnd;
    }
    return classSoFar;
}
