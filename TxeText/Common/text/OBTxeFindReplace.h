// Finding and replacing in a styled text: answers the search's questions from the target text and carries out its
// selecting, replacing and revealing there. The target is chosen by the subclass.
#pragma once

#include "Core/Common/text-services/OBFindReplace.h"

class OBTxeText;

class OBTxeFindReplace : public OBFindReplace {
public:
    // Undo kinds of a replacement and of a replace-all.
    static constexpr std::int32_t kReplaceAllUndoKind = 18;
    static constexpr std::int32_t kReplaceUndoKind = 20;

protected:
    // Null without a target or when the target is no styled text: every question then has its neutral answer.
    OBTxeText* TargetText();

    // A whole word has a separator (white space or punctuation) or the text's edge on either side.
    bool IsAcceptableMatch(OBWholeWord wholeWord, const OBGenericRange<int>& candidate) override;
    // (0x7FFFFFFF, 0) without a text.
    OBGenericRange<int> GetWholeRange() override;
    // A space without a text.
    char CharAt(int offset) override;
    OBGenericRange<int> GetSelectionRange() override;
    void SetSelection(const OBRangeSpec& spec) override;
    // Only a selection equal to the pattern but for letter case and quote shape is replaced.
    void ReplaceSelection(const std::string& replacement, const std::string& pattern) override;
    void ShowMatch() override;
    // The replacements undo as one and the text is drawn once, at the end.
    void BeginReplaceAll(const std::string& pattern, const std::string& replacement, OBMatchCase matchCase,
                         OBWholeWord wholeWord) override;
    void EndReplaceAll() override;

private:
    OBTxeText* mBatchText = nullptr;
};
