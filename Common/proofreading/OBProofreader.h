// The engine of the format assistant: walks the paragraphs of the front script, stops at the first one that breaks
// an enabled rule of script format, names the problem and its correction, applies the correction on request, and
// remembers the problems the user chose to ignore.
#pragma once

#include "Common/proofreading/OBActiveDocumentWatch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OBTxeText;

// Always works on the front text: after the front text changed, GetFixText, Fix and Ignore do nothing.
class OBProofreader : public OBActiveDocumentWatch {
public:
    // In batch mode the front text does not draw for the proofreader's life.
    enum class Mode { Interactive, Batch };
    // In the order they are tested.
    enum class Rule { NoEmptyElement, NoInitialSpace, CharPrecedeDlg, CharHaveDlg, NoConsecDlg };

    explicit OBProofreader(Mode mode);
    ~OBProofreader();

    // From the selection on, the next paragraph with a problem is selected and its problem text answered; a walk
    // that comes back to its first paragraph answers the round-done text, and with no front text the
    // no-problem text.
    std::string FindNextProblem(Direction direction);
    // Tests the selected paragraph.
    void CheckParagraph();
    // The correction of the current problem; empty without one.
    std::string GetFixText();
    void Fix();
    // Later walks pass over the current problem at this paragraph.
    void Ignore();
    // A problem of a rule that is switched on.
    bool IsStoppingProblem() const;
    // Whether Fix can correct the current problem.
    bool HasFix() const;
    void Reset();

    void SetRuleEnabled(Rule rule, bool enabled) { mEnabled[Index(rule)] = enabled; }
    void SetNoEmptyElement(bool enabled) { SetRuleEnabled(Rule::NoEmptyElement, enabled); }
    void SetNoInitialSpace(bool enabled) { SetRuleEnabled(Rule::NoInitialSpace, enabled); }
    void SetCharHaveDlg(bool enabled) { SetRuleEnabled(Rule::CharHaveDlg, enabled); }
    void SetNoConsecDlg(bool enabled) { SetRuleEnabled(Rule::NoConsecDlg, enabled); }
    void SetCharPrecedeDlg(bool enabled) { SetRuleEnabled(Rule::CharPrecedeDlg, enabled); }

    // The problem text of the current paragraph; empty after a reset.
    const std::string& GetMessage() const { return mMessage; }
    OBGenericRange<int> GetParagraphRange() const { return mParagraphRange; }
    // The last walk went once through the script without finding a problem.
    bool IsRoundDone() const { return mRoundDone; }

private:
    static constexpr std::size_t kRuleCount = 5;
    static std::size_t Index(Rule rule) { return static_cast<std::size_t>(rule); }
    static std::string RuleName(Rule rule);

    // True when the rule is switched on, not ignored here, and the paragraph breaks it.
    bool Breaks(Rule rule);
    bool BreaksRule(Rule rule);
    bool IsBlank() const;
    bool HasInitialSpace() const;
    // None before the first paragraph or after the last.
    std::optional<OBGenericRange<int>> Neighbour(const OBGenericRange<int>& paragraph, Direction direction) const;
    // 0 for none.
    std::int32_t TypeOf(const std::optional<OBGenericRange<int>>& paragraph) const;
    bool LacksSpeakerBefore() const;
    bool LacksDialogueAfter() const;
    bool RepeatsSpeaker() const;
    std::string ParagraphText(const OBGenericRange<int>& paragraph) const;
    std::string CopyText() const;
    void RemoveInitialSpaces();

    Mode mMode;
    std::string mMessage;
    std::optional<Rule> mProblem;
    std::unique_ptr<OBTxeText> mParagraphCopy;
    OBGenericRange<int> mParagraphRange = OBGenericRange<int>::None();
    std::int32_t mElementType = -1;
    std::array<bool, kRuleCount> mEnabled{true, true, true, true, true};
    bool mRoundDone = true;
};
