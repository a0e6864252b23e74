// Finding and replacing in a script: a match counts only in paragraphs of the elements chosen for the search, and
// a search that reaches the end of the script (or its start, backward) asks whether to go on from the other end.
#pragma once

#include "TxeText/Common/text/OBTxeFindReplace.h"

#include <string>
#include <vector>

class OBSet;

class OBDocFindReplace : public OBTxeFindReplace {
public:
    // Without a set the screenplay text's own find elements decide. Neither is owned.
    OBDocFindReplace(OBTextInterface* target, OBSet* elementSet);

    OBTextInterface* GetTarget() override { return mTarget; }
    // Names the script's elements that are not chosen; none when the target is not a script's text.
    void UpdateExcludedElements();

protected:
    bool IsAcceptableMatch(OBWholeWord wholeWord, const OBGenericRange<int>& candidate) override;
    void ReachedDocumentEnd() override;
    void ReachedDocumentStart() override;

private:
    // Asks the numbered question; its second button wraps the search around.
    void AskToWrap(std::int32_t question);

    OBTextInterface* mTarget;
    OBSet* mElementSet;
    std::vector<std::string> mExcludedElements;
};
