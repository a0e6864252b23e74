/*
 * Steps through a scene by offsets, loading element, range and text of one paragraph at a time.
 * The range in hand is the only record of the place reached, so the text must not change during a
 * walk.
 */
#include "Common/script-text/scenes/OBSceneIterator.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBTextPosition.h"

OBSceneIterator OBSceneIterator::Begin(OBScript& script, std::int32_t scene)
{
    // A new iterator stands at the end, so the early return below already gives an empty walk.
    OBSceneIterator iterator(script);
    const OBParagraphRef heading = script.GetScene(scene);
    const OBGenericRange<int> range = heading.Range();
    if (!heading.IsValid() || range == OBGenericRange<int>::None())
        return iterator;
    iterator.FillFrom(range.mStart);
    iterator.mAtEnd = false;
    return iterator;
}

OBSceneIterator OBSceneIterator::End(OBScript& script)
{
    return OBSceneIterator(script);
}

void OBSceneIterator::Next()
{
    OBSPText& text = *mScript->GetText();
    // In a scene of 100 to 180 with paragraphs 100-120 and 120-180, the first step goes on at 120;
    // the second finds both ends at 180 and stops.
    const OBGenericRange<int> scene = text.GetRange(
        OBSceneRangeSpec(OBTextPosition(mRange.mStart), OBSceneRangeSpec::SceneEnd::Whole));
    // The second test stops an empty last paragraph from being visited for ever.
    if (scene.mEnd == mRange.mEnd || mRange.mEnd <= mRange.mStart) {
        mAtEnd = true;
        return;
    }
    FillFrom(mRange.mEnd);
}

bool OBSceneIterator::operator!=(const OBSceneIterator& other) const
{
    if (mAtEnd || other.mAtEnd)
        return mAtEnd != other.mAtEnd;
    return mRange != other.mRange;
}

std::int32_t OBSceneIterator::GetElementType() const
{
    return OBElement::GetTypeCode(mElement);
}

void OBSceneIterator::FillFrom(std::int32_t offset)
{
    OBSPText& text = *mScript->GetText();
    mElement = mScript->GetElementOfParagraph(OBTextPosition(offset));
    // The range includes the mark, so its end is the next paragraph's start, which Next relies on.
    mRange = text.GetParagraphRange(offset);
    mText = text.GetText(
        OBRangeSpec(text.GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)))),
        false, true);
}
