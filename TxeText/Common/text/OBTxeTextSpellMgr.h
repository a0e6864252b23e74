// Connects one styled text to spelling: it answers the checker's questions about the text, lends the checker the
// text's ignore lists, and asks the checkers of that text to look at a range again.
#pragma once

#include "Core/Common/text-services/spelling/OBSpellCheck.h"

class OBTextInterface;
class OBTxeText;

class OBTxeTextSpellMgr : public OBSpellCheck {
public:
    // The text may be null: the manager then resolves every range to the unset range and finds no word.
    OBTxeTextSpellMgr(OBTxeText* text, boost::shared_ptr<OBIgnoreUncapPolicy> policy);

    // Only the checkers watching this manager's text hear of it.
    void InvalidateRange(const OBRangeSpec& spec, bool priority) override;
    OBScannedWord NextWord(int offset) override;
    int CharAt(int offset) override;
    OBGenericRange<int> GetRange(const OBRangeSpec& spec) override;

    OBTxeText* Text() const;

private:
    OBTextInterface* mTextInterface;
};
