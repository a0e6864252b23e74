// Marks misspelt, repeated and small-started words of a text while the user pauses typing,
// a bounded piece per idle tick, leaving the word under the caret alone.
#pragma once

#include "Core/Common/text-services/OBTextProcessor.h"

#include <boost/shared_ptr.hpp>

class OBSpellCheck;

class OBSpellCheckProcessor : public OBTextProcessor {
public:
    static constexpr double kIdleFrequency = 2.0;

    OBSpellCheckProcessor(OBTextInterface* text, boost::shared_ptr<OBSpellCheck> spellCheck, Registration registration);

    // Re-checks the whole text when the check-as-you-type option changed since the last pass.
    void ProcessPending(int budget) override;
    // The word being typed alone is no work yet.
    bool HasPendingWork() override;

protected:
    // The engine's context for spelling as one types; the dialog uses the others.
    static constexpr int kTypingContext = 0;

    void ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& requeue) override;

    OBSpellCheck& SpellCheck() const { return *mSpellCheck; }
    const boost::shared_ptr<OBSpellCheck>& SharedSpellCheck() const { return mSpellCheck; }

private:
    void CheckSpan(int start, int end, std::vector<OBGenericRange<int>>& requeue, int context);
    OBGenericRange<int> WordAtSelection() const;
    void SetMark(bool mark, const OBGenericRange<int>& range);

    boost::shared_ptr<OBSpellCheck> mSpellCheck;
    bool mCheckAsYouTypeStamp;
};
