/*
 * Completes a scene heading part by part: GetPartIndex finds the part at the caret, ListFor
 * fetches its names from the lists stored with the script, and GetPartText returns what the
 * heading already holds of it. The manager filters the names by that text, and calls
 * AppendSeparator on the rest it is about to insert.
 */
#include "Common/smart-type/OBSceneHeadingSmartTypeSession.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSceneHeading.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Common/smart-type/OBSmartTypeMgrImp.h"

std::int32_t OBSceneHeadingSmartTypeSession::GetPartIndex()
{
    const OBSceneHeading heading(*mText);
    if (!heading.IsEmpty())
        return heading.PartAt(Caret());
    // An empty heading starts with the first part that has names: with no intros but some
    // locations, that is the location. The time of day is the fallback.
    const OBSPTextData::Stored& lists = mText->Data().Data();
    if (!lists.mSmartTypeSceneIntros.empty())
        return OBTextElement::kIntro;
    return lists.mSmartTypeLocations.empty() ? OBTextElement::kTimeOfDay : OBTextElement::kLocation;
}

std::vector<std::string> OBSceneHeadingSmartTypeSession::ListFor(std::int32_t part)
{
    std::int32_t kind = OBSmartTypeLists::kLocations;
    if (part == OBTextElement::kIntro)
        kind = OBSmartTypeLists::kSceneIntros;
    else if (part == OBTextElement::kTimeOfDay)
        kind = OBSmartTypeLists::kTimesOfDay;
    return OBSmartTypeLists::Names(mText->Data().Data(), kind);
}

std::unique_ptr<OBTextElement> OBSceneHeadingSmartTypeSession::NewParser()
{
    return std::make_unique<OBSceneHeading>(*mText);
}

std::string OBSceneHeadingSmartTypeSession::GetPartText()
{
    const OBSceneHeading heading(*mText);
    switch (heading.IsEmpty() ? GetPartIndex() : heading.PartAt(Caret())) {
    case OBTextElement::kIntro:
        return heading.GetIntro();
    case OBTextElement::kLocation:
        return heading.GetLocation();
    default:
        return heading.GetTimeOfDay();
    }
}

bool OBSceneHeadingSmartTypeSession::OnTab(const OBKeyEvent&)
{
    if (IsParagraphEmpty() || !OBSmartTypeMgr::Prefs().mSceneHeadingOn)
        return false;
    // OfferCompletion filters by mPrefix, so clearing it lists the next part whole.
    mPrefix.clear();
    return mManager.OfferCompletion();
}

void OBSceneHeadingSmartTypeSession::AppendSeparator(std::string& text)
{
    // mPartIndex is the part being completed, so EndSession calls this before it clears the
    // session.
    if (mPartIndex == OBTextElement::kIntro)
        text += mText->Data().Data().mSceneIntroSeparator;
}
