// The spelling commands of a text pane's context menu. Each acts on the problem that the menu was built for, which
// the pane keeps as its word range, cut to the text's length; on a pane without spelling, on an empty range, or on a
// locked text for those that edit, they do nothing. The menu sets their texts and states, so their status is left
// as it is.
#pragma once

#include "TxeText/Common/editing/OBTextCommand.h"
#include "Core/Common/values/OBGenericRange.h"

#include <string>

class OBSpellCheckedTextPane;
class OBTextPane;

class OBSpellingCommand : public OBTextCommand {
public:
    static constexpr char kAdditionToUserDictionary[] = "Addition to User Dictionary";

    explicit OBSpellingCommand(OBTextPane& pane);

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject&) override { return true; }

protected:
    // Only called with a spell-checked pane and a context range.
    virtual void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) = 0;
    OBTextPane& Pane() { return mPane; }
    // Inside an undo group of the kind: the range becomes the word, the caret after it; nothing on a locked text.
    void ReplaceWord(const OBGenericRange<int>& range, const std::string& word, std::int32_t undoKind);

private:
    // The pane's word range within the text's length.
    OBGenericRange<int> WordInText(const OBSpellCheckedTextPane& target);

    OBTextPane& mPane;
};

class OBSpellingSuggestionCommand : public OBSpellingCommand {
public:
    OBSpellingSuggestionCommand(OBTextPane& pane, int index) : OBSpellingCommand(pane), mIndex(index) {}

protected:
    // An index past the engine's suggestions changes nothing.
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;

private:
    int mIndex;
};

class OBLearnCommand : public OBSpellingCommand {
public:
    using OBSpellingCommand::OBSpellingCommand;

protected:
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;
};

class OBIgnoreAllCommand : public OBSpellingCommand {
public:
    using OBSpellingCommand::OBSpellingCommand;

protected:
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;
};

class OBIgnoreWordCommand : public OBSpellingCommand {
public:
    using OBSpellingCommand::OBSpellingCommand;

protected:
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;
};

class OBDeleteRepeatedWordCommand : public OBSpellingCommand {
public:
    using OBSpellingCommand::OBSpellingCommand;

protected:
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;
};

class OBCapitalizeWordCommand : public OBSpellingCommand {
public:
    using OBSpellingCommand::OBSpellingCommand;

protected:
    void ActOn(OBSpellCheckedTextPane& target, const OBGenericRange<int>& range) override;
};
