/*
 * Answers the spelling checker by passing each question on to the bound text, with a neutral
 * answer when there is no text. A request to check a range again travels the other way, as a
 * notification whose subject is the text.
 */
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"

#include "Core/Common/text-services/spelling/OBSpellingInvalidateRangeMessage.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <climits>

OBTxeTextSpellMgr::OBTxeTextSpellMgr(OBTxeText* text, boost::shared_ptr<OBIgnoreUncapPolicy> policy)
    : OBSpellCheck(text ? &text->SpellIgnoreLists() : nullptr, std::move(policy)), mTextInterface(text)
{
}

void OBTxeTextSpellMgr::InvalidateRange(const OBRangeSpec& spec, bool priority)
{
    if (!mTextInterface)
        return;
    const OBSpellingInvalidateRangeMessage message(spec, priority ? 1 : 0, this);
    OBNotificationCenter::Instance().Dispatch(OBNotification(&message, static_cast<OBSubject*>(mTextInterface)));
}

OBScannedWord OBTxeTextSpellMgr::NextWord(int offset)
{
    return mTextInterface ? OBWordScanner(mTextInterface).NextWord(offset) : OBScannedWord();
}

int OBTxeTextSpellMgr::CharAt(int offset)
{
    // Outside the text a blank is read: with a length of 5, offsets -1 and 5 both give a space.
    if (!mTextInterface || offset < 0 || offset >= mTextInterface->TextLength())
        return ' ';
    return OBTextCharAt(mTextInterface, offset);
}

OBGenericRange<int> OBTxeTextSpellMgr::GetRange(const OBRangeSpec& spec)
{
    // INT_MAX to 0 starts after it ends, so it cannot pass for an empty range such as 0 to 0.
    return mTextInterface ? mTextInterface->GetRange(spec) : OBGenericRange<int>(INT_MAX, 0);
}

OBTxeText* OBTxeTextSpellMgr::Text() const
{
    return dynamic_cast<OBTxeText*>(mTextInterface);
}
