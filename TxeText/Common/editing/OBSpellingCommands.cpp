/*
 * Applies the spelling commands to the word the pane holds for them. Execute makes sure the pane
 * has a spell checker, fits the word's range to the text and passes it to the ActOn of the
 * command. Commands that change the text do so inside an undo group and leave a locked text alone,
 * while learning and ignoring are handed to the pane.
 */
#include "TxeText/Common/editing/OBSpellingCommands.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/editing/OBTextPane.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kDeleteRepeatedGroup = 11;
constexpr std::int32_t kSuggestionGroup = 16;
constexpr std::int32_t kCapitalizeGroup = 18;
constexpr std::int16_t kDrawNow = 1;

OBTextInterface& TextOf(OBTextPane& pane)
{
    return *pane.GetTextInterface();
}

} // namespace

// The factory makes these only while the pane shows a text.
OBSpellingCommand::OBSpellingCommand(OBTextPane& pane) : OBTextCommand(TextOf(pane)), mPane(pane) {}

bool OBSpellingCommand::Execute()
{
    // A pane that is not spell checked makes the command do nothing, yet it still returns true.
    auto* target = dynamic_cast<OBSpellCheckedTextPane*>(&mPane);
    if (target == nullptr || !target->HasSpellChecker())
        return true;
    const OBGenericRange<int> range = WordInText(*target);
    // An empty range would turn a replacement into a plain insertion.
    if (!range.IsEmpty())
        ActOn(*target, range);
    return true;
}

// The word was found in the text as it stood when the menu was built.
OBGenericRange<int> OBSpellingCommand::WordInText(const OBSpellCheckedTextPane& target)
{
    const auto [start, end] = target.GetWordRange();
    const int length = Text().TextLength();
    // For a word at 90 to 95, a text now 92 long gives 90 to 92, and one 80 long gives the empty
    // range 80 to 80, which Execute skips.
    return {std::clamp(start, 0, length), std::clamp(end, 0, length)};
}

void OBSpellingCommand::ReplaceWord(const OBGenericRange<int>& range, const std::string& word, std::int32_t undoKind)
{
    OBTxeText* text = EditableText();
    if (text == nullptr)
        return;
    {
        // The inner block closes the undo group before the selection is set.
        const StUndoGroup group(*text, undoKind);
        text->InsertText(word, OBRangeSpec(range), true, true);
    }
    // Puts the caret behind the new word: a start of 10 and a size of 5 give 15.
    mPane.SetSelection(OBRangeSpec(range.mStart + static_cast<int>(word.size())), kDrawNow);
}

void OBSpellingSuggestionCommand::ActOn(OBSpellCheckedTextPane&, const OBGenericRange<int>& range)
{
    OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    if (engine == nullptr)
        return;
    // The list is fetched again for the word as the text has it now, so it can be shorter than the
    // chosen index needs; with 3 suggestions, index 3 does nothing.
    const std::vector<std::string> suggestions = engine->GetSuggestions(Text().GetText(OBRangeSpec(range), false, true));
    if (mIndex < static_cast<int>(suggestions.size()))
        ReplaceWord(range, suggestions[static_cast<std::size_t>(mIndex)], kSuggestionGroup);
}

void OBLearnCommand::ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range)
{
    target.Learn(range);
    // Posted after Learn, so that observers react once the pane has been given the word.
    OBNotificationCenter::Instance().Post(kAdditionToUserDictionary, nullptr);
}

void OBIgnoreAllCommand::ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range)
{
    target.IgnoreAll(range);
}

void OBIgnoreWordCommand::ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range)
{
    target.IgnoreWord(range);
}

void OBDeleteRepeatedWordCommand::ActOn(OBSpellCheckedTextPane&, const OBGenericRange<int>& range)
{
    OBTxeText* text = EditableText();
    if (text == nullptr)
        return;
    const StUndoGroup group(*text, kDeleteRepeatedGroup);
    // The range is extended as for Cut and Clear, again keeping the paragraph mark.
    text->DeleteText(OBSmartExtendRangeSpec(OBRangeSpec(range), OBSmartExtendRangeSpec::kKeepParagraphMark));
}

void OBCapitalizeWordCommand::ActOn(OBSpellCheckedTextPane&, const OBGenericRange<int>& range)
{
    std::string word = Text().GetText(OBRangeSpec(range), false, true);
    // Changes the start of the word only, so "paris" becomes "Paris"; the whole word is then
    // replaced as one undo group.
    OBStringUtil::ToUpper(word, 0, 1);
    ReplaceWord(range, word, kCapitalizeGroup);
}
