// An in-memory text that keeps the adornment style of every character, so that tests can see
// which words carry the misspelling mark.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "tests/support/MemoryText.h"

#include <algorithm>
#include <string>
#include <vector>

// Keeps one style entry per character, 0 meaning no adornment. The list must stay as long as the
// text, so each replacement has to go through ReplaceText.
class MarkedText : public MemoryText {
public:
    explicit MarkedText(const std::string& text) : MemoryText(text), mAdornments(text.size(), 0) {}

    // The marked words, in order.
    std::vector<std::string> MarkedWords()
    {
        std::vector<std::string> words;
        for (int i = 0; i < TextLength(); ++i) {
            if (mAdornments[i] == 0)
                continue;
            // A word starts where an unmarked character, or the start of the text, comes before a
            // marked one. Neighbouring marked characters join into one entry, even if their styles
            // differ.
            if (i == 0 || mAdornments[i - 1] == 0)
                words.emplace_back();
            words.back().push_back(Contents()[i]);
        }
        return words;
    }

    void ReplaceText(const std::string& text, const OBRangeSpec& spec, bool flag1, bool flag2) override
    {
        // The range is resolved and the styles are moved before the base class changes the text,
        // because the same spec could mean other offsets afterwards. New characters start
        // unmarked, even inside a marked word.
        const OBGenericRange<int> range = GetRange(spec);
        mAdornments.erase(mAdornments.begin() + range.mStart, mAdornments.begin() + range.mEnd);
        mAdornments.insert(mAdornments.begin() + range.mStart, text.size(), 0);
        MemoryText::ReplaceText(text, spec, flag1, flag2);
    }
    OBFontDesc GetFontDesc(const OBRangeSpec& spec) override
    {
        const OBGenericRange<int> range = GetRange(spec);
        OBFontDesc desc;
        const auto first = mAdornments.begin() + range.mStart;
        const auto last = mAdornments.begin() + range.mEnd;
        // The style is reported only if the whole range shares it; for a mixed range it is left
        // unset, as the caller can tell from IsAdornmentStyleValid.
        if (std::all_of(first, last, [&](int a) { return a == *first; })) {
            desc.SetAdornmentStyle(*first);
        }
        return desc;
    }
    void SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool) override
    {
        const OBGenericRange<int> range = GetRange(spec);
        if (desc.IsAdornmentStyleValid())
            std::fill(mAdornments.begin() + range.mStart, mAdornments.begin() + range.mEnd, desc.GetAdornmentStyle());
        // Counts each call, including one whose description carries no adornment style and so
        // changes no mark.
        ++mFontChanges;
    }

    int mFontChanges = 0;

private:
    std::vector<int> mAdornments;
};
