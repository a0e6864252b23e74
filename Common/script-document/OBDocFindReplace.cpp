/*
 * Limits a text search to chosen script elements and handles its arrival at either end of the
 * text. UpdateExcludedElements turns the chosen set into a list of excluded names, and
 * IsAcceptableMatch tests each candidate against that list before the base class applies its own
 * rules. The list is a snapshot, so a changed set takes effect only when it is built again.
 */
#include "Common/script-document/OBDocFindReplace.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBSet.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::int32_t kEndReachedQuestion = 176;
constexpr std::int32_t kStartReachedQuestion = 177;

// A name the set does not hold counts as chosen, as everywhere the set is asked.
bool IsChosen(const OBSet& set, const std::string& name)
{
    const auto& members = set.GetMembers();
    const auto member = std::find_if(members.begin(), members.end(), [&name](const OBSetMember& candidate) {
        return OBStringUtil::EqualNoCase(candidate.GetName(), name);
    });
    return member == members.end() || member->IsOn();
}

} // namespace

OBDocFindReplace::OBDocFindReplace(OBTextInterface* target, OBSet* elementSet)
    : mTarget(target), mElementSet(elementSet)
{
}

void OBDocFindReplace::UpdateExcludedElements()
{
    // Stays empty for a target that is not a script's text, which also clears names left from an
    // earlier target.
    std::vector<std::string> excluded;
    if (auto* text = dynamic_cast<OBSPText*>(mTarget)) {
        const OBSet& chosen = mElementSet != nullptr ? *mElementSet : text->Data().FindElements();
        // Goes through the script's elements rather than the set: with only Character switched
        // off, the list holds just Character.
        for (const OBElement& element : text->Elements().GetElements())
            if (!IsChosen(chosen, element.GetName()))
                excluded.push_back(element.GetName());
    }
    mExcludedElements = std::move(excluded);
}

bool OBDocFindReplace::IsAcceptableMatch(OBWholeWord wholeWord, const OBGenericRange<int>& candidate)
{
    // Only the start of the candidate is looked up, so a match that runs on into another element
    // is judged by the first.
    if (auto* text = dynamic_cast<OBSPText*>(mTarget)) {
        // Both sides name elements by their names, which display names of built-in elements need not equal.
        const std::string name = text->ElementAt(OBRangeSpec(candidate.mStart)).GetName();
        if (std::find(mExcludedElements.begin(), mExcludedElements.end(), name) != mExcludedElements.end())
            return false;
    }
    return OBTxeFindReplace::IsAcceptableMatch(wholeWord, candidate);
}

void OBDocFindReplace::ReachedDocumentEnd()
{
    AskToWrap(kEndReachedQuestion);
}

void OBDocFindReplace::ReachedDocumentStart()
{
    AskToWrap(kStartReachedQuestion);
}

void OBDocFindReplace::AskToWrap(std::int32_t question)
{
    // Any answer but the second button requests no wrap.
    if (OBShowAlert(OBStringResource(question).GetString(), {}, 2, OBDialogTypeCaution) == 2)
        RequestWrap();
}
