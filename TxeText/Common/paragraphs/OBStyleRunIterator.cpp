/*
 * Steps an engine walker over the style runs that touch a text range and reads each run's format
 * from the records the walker points at. The first call to Next or Previous opens the walk at the
 * matching end of the range; later calls move it one run, or return null and leave it where it is.
 * A run reference holds only a pointer to the iterator, so earlier references show the new run
 * after each step.
 */
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeRunWalker.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fixed-point multiples of a line with 16 fraction bits: 0x10000 is 1.0 and 0x18000 is 1.5.
constexpr std::int32_t kSingleSpacing = 0x10000;
constexpr std::int32_t kOneAndAHalfSpacing = 0x18000;

} // namespace

OBStyleRunIterator::OBStyleRunIterator(OBTxeText& text, const OBRangeSpec& spec)
    : mRange(text.GetRange(spec)), mDocument(text.EngineDocument())
{
}

OBStyleRunIterator::~OBStyleRunIterator()
{
    // An iterator never stepped, or one over an empty range, has no walk to end.
    if (mStarted)
        txeWalkEnd(mDocument.get(), txeWalkParagraphs::Walk);
}

bool OBStyleRunIterator::BeginWalkAt(std::int32_t offset)
{
    if (mRange.mStart >= mRange.mEnd)
        return false;
    txeWalkBegin(mDocument.get(), offset, &mWalker, txeWalkParagraphs::Walk);
    mStarted = true;
    return true;
}

OBStyleRunRef OBStyleRunIterator::Next()
{
    if (!mStarted)
        return BeginWalkAt(mRange.mStart) ? OBStyleRunRef(this) : OBStyleRunRef();
    // The next run's start is this run's end; once that reaches the range's end, no later run
    // touches the range.
    if (mWalker.walkNextStyleRun->runStart >= mRange.mEnd)
        return {};
    txeWalkNextRun(&mWalker);
    return OBStyleRunRef(this);
}

OBStyleRunRef OBStyleRunIterator::Previous()
{
    // The range's end is exclusive, so the last character stands at mEnd - 1.
    if (!mStarted)
        return BeginWalkAt(mRange.mEnd - 1) ? OBStyleRunRef(this) : OBStyleRunRef();
    if (mWalker.walkStyleRun->runStart <= mRange.mStart)
        return {};
    txeWalkPrevRunEnd(&mWalker);
    return OBStyleRunRef(this);
}

const txeRunWalker& OBStyleRunRef::Walker() const
{
    return mIterator->mWalker;
}

std::int32_t OBStyleRunRef::Start() const
{
    return Range().mStart;
}

OBGenericRange<int> OBStyleRunRef::Range() const
{
    const OBGenericRange<int>& walked = mIterator->mRange;
    // Runs can reach past the range: over {10, 20}, a run from 5 to 14 reads as {10, 14}.
    return {std::max(Walker().walkStyleRun->runStart, walked.mStart),
            std::min(Walker().walkNextStyleRun->runStart, walked.mEnd)};
}

std::int32_t OBStyleRunRef::Length() const
{
    const OBGenericRange<int> range = Range();
    return range.mEnd - range.mStart;
}

std::uint32_t OBStyleRunRef::StyleBits() const
{
    return txeFlagsToBits(Walker().walkStyle);
}

std::int32_t OBStyleRunRef::StyleClass() const
{
    return Walker().walkStyle->styleClass;
}

std::uint32_t OBStyleRunRef::EmbedRef() const
{
    return Walker().walkStyle->refWords[kTxeEmbedReferenceWord];
}

std::int32_t OBStyleRunRef::PointSize() const
{
    // The high half holds whole points and the fraction is dropped: 0x000C8000 gives 12.
    return static_cast<std::int16_t>(Walker().walkStyle->pointSize >> 16);
}

std::string OBStyleRunRef::FontName() const
{
    return OBTxeFontName(*Walker().walkFont);
}

std::int32_t OBStyleRunRef::Justification() const
{
    return Walker().walkPar->alignment;
}

std::int32_t OBStyleRunRef::LeftIndent() const
{
    return Walker().walkPar->leftIndent;
}

std::int32_t OBStyleRunRef::RightIndent() const
{
    return Walker().walkPar->rightIndent;
}

std::int32_t OBStyleRunRef::FirstIndent() const
{
    return Walker().walkPar->firstIndent;
}

std::int32_t OBStyleRunRef::SpaceBefore() const
{
    return Walker().walkPar->spaceBefore;
}

std::int32_t OBStyleRunRef::LineSpacingKind() const
{
    switch (Walker().walkPar->lineSpacing) {
    case kSingleSpacing:
        return 1;
    case kOneAndAHalfSpacing:
        return 2;
    default:
        return 3;
    }
}

std::uint16_t OBStyleRunRef::StyleIndex() const
{
    return Walker().walkStyleRun->runIndex;
}

OBStyleSheetID OBStyleRunRef::StyleSheetID() const
{
    // Only the magnitudes count: ids of -3 and 3 name the same sheet.
    return OBStyleSheetID(std::abs(Walker().walkStyle->styleSheetId), std::abs(Walker().walkPar->parStyleSheetId),
                          true);
}
