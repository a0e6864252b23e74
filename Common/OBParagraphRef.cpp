/*
 * Answers questions about a scene from nothing but a text and the offset of its heading. Each
 * answer is looked up in the text when asked for, so it follows the text's present state, but the
 * offset itself is not moved by edits. A reference without a text gives an empty answer.
 */
#include "Common/OBParagraphRef.h"

#include "Common/OBSPParagraphRun.h"
#include "Common/OBSPText.h"
#include "Common/OBSceneRangeSpec.h"
#include "Common/OBScriptMeasurements.h"
#include "TxeText/Common/OBAbstractParagraphDataMgr.h"

OBGenericRange<int> OBParagraphRef::Range() const
{
    if (mText == nullptr)
        return OBGenericRange<int>::None();
    return mText->GetRange(OBSceneRangeSpec(OBTextPosition(mOffset), OBSceneRangeSpec::SceneEnd::Whole));
}

OBSPParagraphRun* OBParagraphRef::Run() const
{
    if (mText == nullptr)
        return nullptr;
    // The cast also gives null when the run found there is of another type.
    return dynamic_cast<OBSPParagraphRun*>(mText->ParagraphDataMgr().FindRunAt(mOffset));
}

void OBParagraphRef::SetRunInfo(const OBSPParagraphRun& source) const
{
    // Without a text the call does nothing and reports nothing.
    if (mText != nullptr)
        mText->ParagraphDataMgr().SetRunAt(source, mOffset);
}

std::string OBParagraphRef::PageLabel() const
{
    return mText != nullptr ? mText->PageLabelAt(mOffset, true) : std::string();
}

std::string OBParagraphRef::LengthInEighths() const
{
    if (mText == nullptr)
        return "0";
    // Stops at the marker, unlike Range, so the measured length can be shorter than the whole
    // scene.
    const OBGenericRange<int> scene =
        mText->GetRange(OBSceneRangeSpec(OBTextPosition(mOffset), OBSceneRangeSpec::SceneEnd::StopAtMarker));
    return SceneLengthText(scene, *mText);
}
