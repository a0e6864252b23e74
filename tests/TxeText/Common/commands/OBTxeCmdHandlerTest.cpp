/*
 * Runs the styling, paragraph, case and paste commands on a real text and checks three things:
 * what they change, the undo step they leave, and the menu status they report. The fixture joins
 * an undo manager, a text and a handler over that text. A test starts with a text and a selection,
 * runs a command, then reads the text back or runs a status rule against a recording target.
 * Dialogs and the clipboard are replaced by scripted ones, so a command that asks the user gets
 * its answer at once.
 */
#include "TxeText/Common/commands/OBTxeCmdHandler.h"

#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/documents/OBSaveAsDialog.h"
#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/streams/OBMemObject.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/AnsweringDialogs.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "tests/support/RecordingStatus.h"
#include "tests/support/ScriptedResponder.h"
#include "text-engine/txeStyleSheets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Holds plain text only.
class TextClipboard : public OBClipboardImp {
public:
    // The type is ignored: whatever was stored last answers for any type, and an empty block
    // counts as no data.
    bool HasData(const OBFourCharCode&) override { return mText.GetSize() > 0; }
    void SetData(const OBFourCharCode&, OBMemObject& data) override { mText = data; }
    std::unique_ptr<OBMemObject> GetData(const OBFourCharCode&) override
    {
        // Hands out a copy, so reading it leaves the stored block and its position alone.
        return mText.GetSize() > 0 ? std::make_unique<OBMemObject>(mText) : nullptr;
    }
    void Clear() override { mText = OBMemObject(); }

private:
    OBMemObject mText;
};

class OBTxeCmdHandlerTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
        mHandler = std::make_unique<OBTxeCmdHandler>(*mText);
    }
    void TearDown() override
    {
        // Undo steps and the handler both refer to the text, so they go before it.
        mUndo.Clear();
        mHandler.reset();
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    // The text's paragraphs take an element whose lines have a height, so that space before counts lines.
    void Start(const std::string& text, std::int32_t start, std::int32_t end)
    {
        mText->InsertString(text, OBRangeSpec(0, 0));
        // Starting from the engine's default style keeps the fixture's fixed-advance measuring;
        // only the line's height is changed, to 10 + 2 = 12.
        txeStyleRecord sheet = OBTxeEngineGlobals()->defaultStyle;
        sheet.ascent = 10;
        sheet.descent = 2;
        txeFontRecord font = OBTxeEngineGlobals()->defaultFont;
        const std::int32_t id = txeNewStyleSheet(mText->EngineDocument(), &sheet, &font);
        mText->SetStyleSheetID(OBStyleSheetID(id, 0, true), gDocumentRangeSpec);
        // The selection comes last, after the insertion and the style sheet have changed the text.
        Select(start, end);
    }
    void Select(std::int32_t start, std::int32_t end) { mText->SetSelection(OBRangeSpec(start, end), 0); }
    // Runs one status rule against a target that writes into a local record, and returns that
    // record for the test to inspect.
    Status StatusOf(const std::function<void(OBCommandUIObject&)>& rule) const
    {
        Status status;
        OBCommandUIObject target(std::make_unique<RecordingStatus>(status));
        rule(target);
        return status;
    }
    std::string Characters() { return mText->GetText(gDocumentRangeSpec, false, false); }
    OBFontDesc FontOf(std::int32_t start, std::int32_t end) { return mText->GetFontDesc(OBRangeSpec(start, end)); }

    OBUndoMgr mUndo;
    std::unique_ptr<OBTxeText> mText;
    std::unique_ptr<OBTxeCmdHandler> mHandler;
};

TEST_F(OBTxeCmdHandlerTest, BoldIsCheckedByTheFirstTenThousandCharactersOfALongSelection)
{
    Start(std::string(20000, 'x'), 0, 20000);
    // Bold ends exactly where the status rule stops looking. With 20000 or 10001 characters
    // selected from the start, the first 10000 are bold and the rest is not considered. The
    // selection 9999 to 10001 is short enough to be examined whole, and its second character is
    // plain.
    mText->SetFontDesc(OBFontDescAddStyle(OBFontStyle::Bold), OBRangeSpec(0, 10000), false);

    EXPECT_TRUE(StatusOf([&](auto& t) { mHandler->StyleStatus(OBFontStyle::Bold, t); }).checked);
    Select(0, 10001);
    EXPECT_TRUE(StatusOf([&](auto& t) { mHandler->StyleStatus(OBFontStyle::Bold, t); }).checked);
    Select(9999, 10001);
    EXPECT_FALSE(StatusOf([&](auto& t) { mHandler->StyleStatus(OBFontStyle::Bold, t); }).checked);
}

TEST_F(OBTxeCmdHandlerTest, BoldOnAPartlyBoldSelectionMakesItAllBoldAndAgainClearsIt)
{
    Start("Hello world", 0, 11);
    // Italic on the first word shows whether toggling bold leaves the other styles alone.
    mText->SetFontDesc(OBFontDescAddStyle(OBFontStyle::Bold | OBFontStyle::Italic), OBRangeSpec(0, 5), false);

    mHandler->ToggleStyle(OBFontStyle::Bold);
    EXPECT_TRUE(FontOf(0, 11).HasStyles(OBFontStyle::Bold));
    EXPECT_TRUE(FontOf(0, 5).HasStyles(OBFontStyle::Italic));
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Style");

    mHandler->ToggleStyle(OBFontStyle::Bold);
    // HasStyles is also false for a mixed range. The valid styles tell the two apart: bold is
    // valid over the whole range, so it is off throughout and not just in part.
    EXPECT_EQ(FontOf(0, 11).GetValidStyles() & OBFontStyle::Bold, OBFontStyle::Bold);
    EXPECT_FALSE(FontOf(0, 11).HasStyles(OBFontStyle::Bold));
    EXPECT_TRUE(FontOf(0, 5).HasStyles(OBFontStyle::Italic));

    // Style 0 stands for plain and clears the remaining italic too, where toggling bold had kept
    // it.
    mHandler->ToggleStyle(0);
    EXPECT_TRUE(StatusOf([&](auto& t) { mHandler->StyleStatus(0, t); }).checked);
    EXPECT_EQ(FontOf(0, 11).GetStyle(), 0U);
}

TEST_F(OBTxeCmdHandlerTest, ChangeCaseSwapsLettersOnlyAndNeedsASelectionOfAnUnlockedText)
{
    Start("Abc 1", 0, 0);
    EXPECT_FALSE(StatusOf([&](auto& t) { mHandler->ChangeCaseStatus(t); }).enabled);

    Select(0, 5);
    EXPECT_TRUE(StatusOf([&](auto& t) { mHandler->ChangeCaseStatus(t); }).enabled);
    // Letters swap case one by one, while the space and the digit stay: "Abc 1" becomes "aBC 1".
    mHandler->ChangeCase();
    EXPECT_EQ(Characters(), "aBC 1");
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Change Case");
    mUndo.Undo();
    EXPECT_EQ(Characters(), "Abc 1");

    int lock = 0;
    // A value set on the document locks the text. The selection is still there, so it is the lock
    // that disables the three rules.
    mText->SetDocumentValue(&lock);
    EXPECT_FALSE(StatusOf([&](auto& t) { mHandler->ChangeCaseStatus(t); }).enabled);
    EXPECT_FALSE(StatusOf([&](auto& t) { mHandler->StyleStatus(OBFontStyle::Bold, t); }).enabled);
    EXPECT_FALSE(StatusOf([&](auto& t) { mHandler->UnlockedStatus(t); }).enabled);
}

TEST_F(OBTxeCmdHandlerTest, NumberAnswersAreClampedAndACancelChangesNothing)
{
    // The selection is empty, so the size asked for goes to the font of the insertion point, which
    // SelectionFont reads back.
    Start("Hello\rworld", 0, 0);
    AnsweringDialogs dialogs;
    struct Case {
        std::string answer;
        std::int32_t spaceBefore;
        std::int32_t size;
    };
    // Space before is held between 0 and 30 lines and the size between 1 and 200. One answer
    // serves both dialogs, so "45" becomes 30 lines but stays size 45, and "-2" becomes 0 lines
    // and size 1.
    for (const Case& c : {Case{"45", 30, 45}, Case{"-2", 0, 1}, Case{"0", 0, 1}, Case{"300", 30, 200}}) {
        dialogs.mTextAnswer = c.answer;
        mHandler->AskSpaceBefore();
        mHandler->AskFontSize();
        EXPECT_EQ(mText->SpaceBeforeLines(gSelectionRangeSpec), c.spaceBefore) << c.answer;
        EXPECT_EQ(mHandler->SelectionFont().GetSize(), c.size) << c.answer;
    }
    // The size dialog is the last one shown. Its preset is the size before that answer: the "0"
    // case left 1, and "300" was typed over it.
    EXPECT_EQ(dialogs.mTextPrompt, "&Size:");
    EXPECT_EQ(dialogs.mTextPreset, "1");

    // No answer means cancel, so both values stay as the "300" case left them.
    dialogs.mTextAnswer.reset();
    mHandler->AskFontSize();
    mHandler->AskSpaceBefore();
    EXPECT_EQ(mHandler->SelectionFont().GetSize(), 200);
    EXPECT_EQ(mText->SpaceBeforeLines(gSelectionRangeSpec), 30);
}

TEST_F(OBTxeCmdHandlerTest, EachCommandIsOneUndoStepNamedForItsAction)
{
    // The selection 2 to 8 runs across the mark at 5, so paragraph commands touch both paragraphs
    // and font commands just part of each.
    Start("Hello\rworld", 2, 8);
    struct Case {
        std::function<void(OBTxeCmdHandler&)> command;
        std::string name;
    };
    // Spacing is a fixed-point number with 0x10000 as single, so 0x20000 is double.
    const Case cases[] = {
        {[](OBTxeCmdHandler& h) { h.SetAlignment(OBAlignment::Center); }, "Alignment"},
        {[](OBTxeCmdHandler& h) { h.SetSpacing(0x20000); }, "Line Spacing"},
        {[](OBTxeCmdHandler& h) { h.SetLeading(-1); }, "Leading"},
        {[](OBTxeCmdHandler& h) { h.TogglePageBreak(); }, "Page Break"},
        {[](OBTxeCmdHandler& h) { h.SetSpaceBefore(2); }, "Space Before"},
        {[](OBTxeCmdHandler& h) { h.SetFontName("Times"); }, "Font"},
        {[](OBTxeCmdHandler& h) { h.SetFontSize(18); }, "Size"},
        {[](OBTxeCmdHandler& h) { h.SetTextColor(OBColor(0xFFFF, 0, 0)); }, "Color"},
        {[](OBTxeCmdHandler& h) { h.SetHighlightColor(OBColor(0xFFFF, 0xFFFF, 0)); }, "Color"},
        {[](OBTxeCmdHandler& h) { h.DeleteRangeWithUndo(OBRangeSpec(0, 1)); }, "Delete"},
    };
    for (const Case& c : cases) {
        const std::string before = Characters();
        // The snapshots cover the whole document and not just the selection, so a change that
        // leaks outside it and survives the undo is noticed too.
        const OBParagraphDesc paragraph = mText->GetParagraphDesc(gDocumentRangeSpec);
        const OBFontDesc font = FontOf(0, mText->TextLength());
        c.command(*mHandler);
        EXPECT_EQ(mUndo.GetUndoText(), "Undo " + c.name);
        // One undo has to restore everything; a command that left two steps would fail the
        // comparisons below.
        mUndo.Undo();
        EXPECT_EQ(Characters(), before) << c.name;
        EXPECT_EQ(mText->GetParagraphDesc(gDocumentRangeSpec), paragraph) << c.name;
        EXPECT_EQ(FontOf(0, mText->TextLength()), font) << c.name;
        // Selects again so that the next command starts from the same range, whatever the command
        // and its undo did to the selection.
        Select(2, 8);
    }
}

TEST_F(OBTxeCmdHandlerTest, StatusRulesCheckWhatTheWholeSelectionShares)
{
    Start("Hello\rworld", 0, 11);
    mHandler->SetAlignment(OBAlignment::Right);
    mHandler->SetSpacing(0x18000);
    mHandler->SetLeading(1);
    mHandler->SetFontSize(14);
    mHandler->SetTextColor(OBColor(0, 0, 0xFFFF));
    // Just the name differs on the first three characters. That makes the font name mixed while
    // the size and colour are still shared by the whole selection.
    mText->SetFontDesc(OBFontDescName("Times"), OBRangeSpec(0, 3), false);

    struct Case {
        const char* rule;
        std::function<void(OBCommandUIObject&)> status;
        bool checked;
    };
    OBTxeCmdHandler& h = *mHandler;
    // A rule is checked when the whole selection agrees on its value: 0x18000 is one and a half
    // times 0x10000, so that entry is checked and double is not. Mixed fonts leave the name
    // unchecked but still enabled. The selection rule enables its command without checking it.
    const Case cases[] = {
        {"right", [&](auto& t) { h.AlignmentStatus(OBAlignment::Right, t); }, true},
        {"left", [&](auto& t) { h.AlignmentStatus(OBAlignment::Left, t); }, false},
        {"one and a half", [&](auto& t) { h.SpacingStatus(0x18000, t); }, true},
        {"double", [&](auto& t) { h.SpacingStatus(0x20000, t); }, false},
        {"leading 1", [&](auto& t) { h.LeadingStatus(1, t); }, true},
        {"size 14", [&](auto& t) { h.FontSizeStatus(14, t); }, true},
        {"size 12", [&](auto& t) { h.FontSizeStatus(12, t); }, false},
        {"mixed fonts", [&](auto& t) { h.FontNameStatus("Courier Ombrel", t); }, false},
        {"blue", [&](auto& t) { h.TextColorStatus(OBColor(0, 0, 0xFFFF), t); }, true},
        {"page break", [&](auto& t) { h.PageBreakStatus(t); }, false},
        {"has selection", [&](auto& t) { h.HasSelectionStatus(t); }, false},
    };
    for (const Case& c : cases) {
        const Status status = StatusOf(c.status);
        EXPECT_TRUE(status.enabled) << c.rule;
        EXPECT_EQ(status.checked, c.checked) << c.rule;
    }

    Select(0, 0);
    mHandler->SetSpaceBefore(3);
    // The space-before rule reports its current value as marked, not as checked, so the test reads
    // that field.
    const Status three = StatusOf([&](auto& t) { h.SpaceBeforeStatus(3, t); });
    EXPECT_TRUE(three.marked);
    EXPECT_FALSE(StatusOf([&](auto& t) { h.SpaceBeforeStatus(2, t); }).marked);
}

// Answers the font dialog as scripted, keeping the description it was handed.
class ScriptedFontDialog : public OBCommonDialogFactory {
public:
    std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& /*document*/) override { return nullptr; }
    std::unique_ptr<OBSaveAsDialog> CreateSaveAsDialog(OBDocument& /*document*/, std::vector<std::string> /*names*/,
                                                       std::vector<std::string> /*extensions*/,
                                                       const std::string& /*title*/,
                                                       const std::string& /*fileName*/) override
    {
        return nullptr;
    }
    // The description goes both ways: it arrives with the font to show and leaves with the chosen
    // one. A cancel returns false and leaves it untouched.
    bool RunFontDialog(OBFontDesc& desc) override
    {
        mShown = desc;
        if (!mChosen)
            return false;
        desc = *mChosen;
        return true;
    }

    OBFontDesc mShown;
    // Left unset, the dialog counts as cancelled.
    std::optional<OBFontDesc> mChosen;
};

TEST_F(OBTxeCmdHandlerTest, AChosenFontIsAppliedAndACancelledChoiceChangesNothing)
{
    Start("Hello world", 0, 5);
    // The current factory is deleted before the scripted one is made. Constructing the new one is
    // enough to put it in place, and the test deletes it itself at the end.
    delete OBCommonDialogFactory::Instance();
    auto* dialog = new ScriptedFontDialog;

    // No font is scripted yet, so this is the cancelled choice. It must leave nothing to undo, but
    // the dialog was still shown the selection's font.
    mHandler->ChooseFont();
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_EQ(dialog->mShown.GetName(), "Courier Ombrel");

    OBFontDesc chosen;
    chosen.SetName("Times");
    chosen.SetSize(24);
    dialog->mChosen = chosen;
    mHandler->ChooseFont();
    EXPECT_EQ(FontOf(0, 5).GetName(), "Times");
    EXPECT_EQ(FontOf(0, 5).GetSize(), 24);
    // The characters outside the selection keep their font.
    EXPECT_EQ(FontOf(5, 11).GetName(), "Courier Ombrel");
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Font");
    delete dialog;
}

TEST_F(OBTxeCmdHandlerTest, PlainTextFromTheClipboardReplacesTheSelectionAsOneStep)
{
    Start("Hello world", 6, 11);
    TextClipboard clipboard;
    // With nothing on the clipboard the command returns an empty range and leaves the selected
    // text in place.
    EXPECT_TRUE(mHandler->PastePlainText().IsEmpty());

    OBClipboard::SetText("there");
    // The returned range covers the pasted text: "there" has five characters, so it runs from 6 to
    // 11.
    EXPECT_EQ(mHandler->PastePlainText(), (OBGenericRange<int>{6, 11}));
    EXPECT_EQ(Characters(), "Hello there");
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Paste");
    // A single undo brings back "world" and takes out "there", so the removal and the insertion
    // are one step.
    mUndo.Undo();
    EXPECT_EQ(Characters(), "Hello world");
}

} // namespace
