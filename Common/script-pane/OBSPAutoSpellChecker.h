// Spelling as one types in a script: beside the usual checking, the words smart type knows are handed to the
// spelling engine to ignore whenever the spelling cache is updated, so that the script's names pass.
#pragma once

#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"

class OBSPText;

class OBSPAutoSpellChecker : public OBAutoSpellChecker {
public:
    OBSPAutoSpellChecker(OBSPText* text, boost::shared_ptr<OBSpellCheck> spellCheck);

    void Notify(const OBNotification& notification) override;
    // Null when the checker has no text.
    OBSPText* GetSPText() const { return mSPText; }

private:
    OBSPText* mSPText;
};
