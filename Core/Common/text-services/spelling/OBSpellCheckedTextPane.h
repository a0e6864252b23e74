// The spelling part of a text pane: the checker of the text it shows, the spelling items of a contextual click, and
// the problem that click found, on which the spelling commands then act.
#pragma once

#include "Core/Common/base/OBContextMenu.h"
#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OBAutoSpellChecker;
class OBIgnoreUncapPolicy;
class OBTextInterface;
struct OBSpellResult;

class OBSpellCheckedTextPane {
public:
    // The items' commands, which the pane's command factory answers; the suggestions start at kCmdFirstSuggestion.
    static constexpr int kCmdIgnoreWord = 10000;
    static constexpr int kCmdLearnWord = 10001;
    static constexpr int kCmdDeleteRepeatedWord = 10002;
    static constexpr int kCmdIgnoreAllWords = 10003;
    static constexpr int kCmdCapitalizeWord = 10004;
    // The disabled item of a word with nothing wrong.
    static constexpr int kCmdNoSpellingProblem = 61558;
    // Numbered strings of the items.
    static constexpr std::int32_t kCapitalizeWordString = 3;
    static constexpr std::int32_t kNoProblemString = 6;
    static constexpr std::int32_t kLearnString = 61557;
    static constexpr std::int32_t kIgnoreWordString = 61558;
    static constexpr std::int32_t kIgnoreAllString = 61559;
    static constexpr std::int32_t kDeleteRepeatedString = 61560;
    static constexpr std::int32_t kUnavailableString = 61562;
    // How far before the caret the search for its problem begins, in characters, widened to whole paragraphs.
    static constexpr int kLookBehind = 100;
    static constexpr std::size_t kMostSuggestions = 9;

    OBSpellCheckedTextPane() = default;
    virtual ~OBSpellCheckedTextPane();
    OBSpellCheckedTextPane(const OBSpellCheckedTextPane&) = delete;
    OBSpellCheckedTextPane& operator=(const OBSpellCheckedTextPane&) = delete;

    // The policy for a sentence that starts with a small letter in this pane's text; the base excuses none.
    virtual std::unique_ptr<OBIgnoreUncapPolicy> NewIgnoreUncapPolicy();
    virtual std::string SuggestionText(const std::string& suggestion, int index);

    void SetTarget(std::shared_ptr<OBAutoSpellChecker> checker);
    bool HasSpellChecker() const { return mChecker != nullptr; }
    OBGenericRange<int> GetContextRange() const { return mContextRange; }
    // The word the spelling commands act on, (start, end): the context range read as it stands, unchecked, so it may
    // lie past the end of a text that has since changed.
    std::pair<std::int32_t, std::int32_t> GetWordRange() const { return {mContextRange.mStart, mContextRange.mEnd}; }
    // Nothing without a checker.
    void RecheckRange(const OBGenericRange<int>& range);
    // Without a checker these do nothing.
    void Learn(const OBGenericRange<int>& range);
    void IgnoreAll(const OBGenericRange<int>& range);
    void IgnoreWord(const OBGenericRange<int>& range);

    // The items for the problem at the caret of the text the pane shows, which becomes the context range; none
    // without a checker.
    std::vector<OBContextMenuItem> BuildContextMenu(OBTextInterface& text);

private:
    static bool IsSpellingAvailable();
    // The first problem that holds the offset, searched from the paragraph of the offset kLookBehind before.
    OBSpellResult ProblemAtCaret(OBTextInterface& text, int offset);
    void AppendItemsFor(int kind, OBTextInterface& text, std::vector<OBContextMenuItem>& items);
    void AppendSuggestions(OBTextInterface& text, std::vector<OBContextMenuItem>& items);

    OBGenericRange<int> mContextRange{0, 0};
    std::shared_ptr<OBAutoSpellChecker> mChecker;
};
