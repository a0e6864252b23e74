// Read access to the text: its characters, in the case they are shown and without object marks, and the places of
// its paragraphs.
#include "TxeText/Common/OBTxeText.h"

#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/OBStringUtil.h"
#include "Core/Common/OBTextPosition.h"
#include "TxeText/Common/OBStyleRunIterator.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kAllCapitals = 0x8000;
constexpr std::uint32_t kAllLowerCase = 0x10000;
constexpr const char* kEmbedMark = "[]";

// The characters of the range, block by block.
std::string Characters(txeMemory document, const OBGenericRange<int>& range)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(range.mEnd - range.mStart, 0)));
    for (std::int32_t offset = range.mStart; offset < range.mEnd;) {
        txeMemory block = kTxeNoMemory;
        std::int32_t left = 0;
        const std::uint8_t* characters = txeTextPointer(document, offset, &block, &left);
        // Without a pointer the loop ends, and the characters gathered so far are the result.
        if (!characters)
            break;
        // For range 10 to 300 with 200 characters left in the block, this takes 200; the next turn
        // starts at 210 and takes at most 90.
        const std::int32_t count = std::min(left, range.mEnd - offset);
        text.append(reinterpret_cast<const char*>(characters), static_cast<std::size_t>(count));
        // The block is released only after its characters are copied, and before the next one is
        // asked for.
        txeUnuseMemory(block);
        offset += count;
    }
    return text;
}

} // namespace

std::string OBTxeText::GetText(const OBRangeSpec& spec, bool displayCase, bool stripEmbeds)
{
    // Fetches the stored characters first, then adjusts them run by run, since case and embedded
    // objects are known only from the styles.
    const OBGenericRange<int> range = GetRange(spec);
    std::string text = Characters(EngineDocument(), range);
    if (text.empty() || !(displayCase || stripEmbeds))
        return text;
    bool anyEmbed = false;
    OBStyleRunIterator runs(*this, OBRangeSpec(range));
    for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next()) {
        anyEmbed = anyEmbed || run.EmbedRef() != 0;
        const std::uint32_t bits = run.StyleBits();
        if (!displayCase || !(bits & (kAllCapitals | kAllLowerCase)))
            continue;
        // Run places count from the start of the text, the string from the start of the range: in
        // range 100 to 120, a run from 105 to 110 covers 5 to 10.
        const int start = run.Start() - range.mStart;
        const int end = run.Range().mEnd - range.mStart;
        // Capitals win when a run has both bits.
        if (bits & kAllCapitals)
            OBStringUtil::ToUpper(text, start, end);
        else
            OBStringUtil::ToLower(text, start, end);
    }
    // Marks go last, because removing them earlier would shift the places used for the case
    // changes. A range without any embedded object keeps its brackets.
    if (stripEmbeds && anyEmbed)
        StripEmbedMarks(text);
    return text;
}

void OBTxeText::StripEmbedMarks(std::string& text)
{
    for (std::size_t at = text.find(kEmbedMark); at != std::string::npos; at = text.find(kEmbedMark))
        text.erase(at, 2);
}

std::int32_t OBTxeText::CharacterAt(const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    // At or past the end there is no character to show, so a space stands in.
    if (offset >= OBTxeWrapper::TextLength())
        return ' ';
    const std::string character = GetText(OBRangeSpec(offset, offset + 1), true, false);
    // The cast to unsigned keeps characters above 127 positive.
    return character.empty() ? ' ' : static_cast<unsigned char>(character[0]);
}

std::int32_t OBTxeText::OffsetInParagraph(const OBTextPosition& position)
{
    const std::int32_t offset = GetOffset(position);
    // Offset 57 in a paragraph that starts at 50 gives 7.
    return offset - GetParagraphRange(offset).mStart;
}
