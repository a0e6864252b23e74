/*
 * Adds the script's own words to spelling when the cache is updated and leaves other notifications
 * to the base class. Speakers keeps the last list of names beside the content stamp it was read
 * at.
 */
#include "Common/script-pane/OBSPAutoSpellChecker.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/text-services/spelling/OBSpellCheck.h"
#include "TxeText/Common/text/OBTxeContentStamp.h"

OBSPAutoSpellChecker::OBSPAutoSpellChecker(OBSPText* text, boost::shared_ptr<OBSpellCheck> spellCheck)
    : OBAutoSpellChecker(text, std::move(spellCheck)), mSPText(text)
{
}

void OBSPAutoSpellChecker::Notify(const OBNotification& notification)
{
    if (notification.GetName() != OBSpellCheck::kUpdateSpellingCache) {
        OBAutoSpellChecker::Notify(notification);
        return;
    }
    // The text is tested here because Speakers dereferences it.
    if (IsEnabled() && mSPText != nullptr)
        OBSmartTypeMgr::Get().AddSmartTypeWordsToSpelling(*mSPText, Speakers());
}

const std::vector<std::string>& OBSPAutoSpellChecker::Speakers()
{
    const std::uint64_t stamp = OBTxeContentStamp(*mSPText);
    // An unchanged stamp reuses the list; a new one replaces stamp and names together. The
    // returned reference holds until a later call finds another stamp.
    if (!mSpeakers || mSpeakers->first != stamp)
        mSpeakers.emplace(stamp, OBSmartTypeLists::Speakers(*mSPText));
    return mSpeakers->second;
}
