// Spelling as one types for one displayed text: keeps the text's marks up to date as the
// text, the ignore lists and the options change, and serves the spelling context menu.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/spelling/OBSpellCheckProcessor.h"
#include "Core/Common/text-services/spelling/OBSpellResult.h"

class OBAutoSpellChecker : public OBObserver, public OBSpellCheckProcessor {
public:
    // Enabled and registered at once, with the whole text queued.
    OBAutoSpellChecker(OBTextInterface* text, boost::shared_ptr<OBSpellCheck> spellCheck);
    ~OBAutoSpellChecker() override;

    void Notify(const OBNotification& notification) override;

    OBSpellResult ProblemAt(const OBGenericRange<int>& range);
    void IgnoreOccurrence(const OBGenericRange<int>& range);
    // The visible text is checked again first.
    void IgnoreAllAt(const OBGenericRange<int>& range);
    void LearnAt(const OBGenericRange<int>& range);
    void ResetCheck(int context);

private:
    void QueueInvalidation(const OBNotification& notification);
    std::string WordAt(const OBGenericRange<int>& range) const;

    OBTextInterface* mText;
};
