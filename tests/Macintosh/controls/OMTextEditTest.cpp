// The styled text field of dialogs: its style commands, the other-size question and the scroll kept at the top.
#include "Macintosh/controls/OMTextEdit.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/CommandEnabled.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <string>

namespace {

using Kind = OBQuestion::Kind;

// Each test gets a fresh window holding one field, and mField stays valid only while mWindow
// lives, since the window owns the pane.
class OMTextEditTest : public ::testing::Test {
protected:
    OMTextEditTest()
    {
        WindowRef window = nullptr;
        CreateNewWindow(0, Rect{100, 100, 300, 400}, &window);
        mWindow = std::make_unique<LWindow>(window, nullptr);
        // The title is given as UTF-8, where C3 A9 is one accented letter; the field holds that
        // letter as the single byte 8E, which the first test checks.
        const QJsonObject description{{"id", 3}, {"frame", QJsonArray{10, 10, 200, 60}}, {"title", "Caf\xC3\xA9 noir"}};
        LStream stream(description);
        mField = static_cast<OMTextEdit*>(mWindow->AddSubPane(std::make_unique<OMTextEdit>(stream)));
        mField->FinishCreate();
        // The window is shown and the event loop drained before the selection is set, so start-up
        // work still queued cannot disturb it later.
        mWindow->Show();
        RunLoop::Instance().RunUntilIdle();
        // Offsets count single bytes, so 0 to 4 covers C, a, f and the accented letter, and the
        // style commands have a selection to act on.
        mField->SetSelection(0, 4);
    }

    bool Enabled(CommandT command) { return IsCommandEnabled(*mField, command); }
    static OBAnswer Entered(const char* text)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mText = text;
        return answer;
    }

    // Declared before the window and therefore destroyed after it, so the responder is still in
    // place while the window is torn down.
    ScriptedResponder mResponder;
    std::unique_ptr<LWindow> mWindow;
    OMTextEdit* mField = nullptr;
};

TEST_F(OMTextEditTest, WithStyleCommandsOffTheFieldEnablesNoFontOrStyleItem)
{
    EXPECT_FALSE(mField->GetStyleCommands());
    EXPECT_EQ(mField->GetText(), "Caf\x8E noir");
    for (const CommandT command : {LCommander::SyntheticCommand(OMTextEdit::kFontMenu, 1),
                                   LCommander::SyntheticCommand(OMTextEdit::kSizeMenu, 2), kCmdBold, kCmdOtherSize})
        EXPECT_FALSE(Enabled(command)) << command;
    // The command is sent although its status is disabled: the field itself must ignore it, not
    // just grey out the menu item.
    mField->ObeyCommand(kCmdBold, nullptr);
    EXPECT_EQ(mField->GetFace(), 0);
}

TEST_F(OMTextEditTest, StyleCommandsChangeTheSelectionsFaceAndAlignment)
{
    mField->SetStyleCommands(true);
    for (const CommandT command : {LCommander::SyntheticCommand(OMTextEdit::kFontMenu, 1),
                                   LCommander::SyntheticCommand(OMTextEdit::kSizeMenu, 2), kCmdPlain, kCmdUnderline,
                                   kCmdAlignRight, kCmdOtherSize, CommandT{5003}})
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(kCmdSave));
    // Bold and Italic toggle their own bit of the face. Bold then Italic gives both bits, a second
    // Bold leaves Italic alone, and Plain clears whatever is left.
    mField->ObeyCommand(kCmdBold, nullptr);
    mField->ObeyCommand(kCmdItalic, nullptr);
    EXPECT_EQ(mField->GetFace(), Drawing::kBoldFace | Drawing::kItalicFace);
    mField->ObeyCommand(kCmdBold, nullptr);
    EXPECT_EQ(mField->GetFace(), Drawing::kItalicFace);
    mField->ObeyCommand(kCmdPlain, nullptr);
    EXPECT_EQ(mField->GetFace(), 0);
    mField->ObeyCommand(kCmdAlignCenter, nullptr);
    EXPECT_EQ(mField->GetAlignment(), Drawing::TextJustification::Center);
}

TEST_F(OMTextEditTest, OtherSizeTakesOneToOneHundredNineteenOnly)
{
    mField->SetStyleCommands(true);
    mField->SetFontSize(12);
    // The order of the cases matters, because a refused entry keeps the size set before it. "1"
    // and "119" are taken as the two ends of the range, then "0", "120" and "x" each leave 119
    // standing.
    for (const auto& [entered, size] : {std::pair{"1", 1}, std::pair{"119", 119}, std::pair{"0", 119},
                                         std::pair{"120", 119}, std::pair{"x", 119}}) {
        // The answer has to be queued first, since the question is asked and answered inside
        // ObeyCommand.
        mResponder.Then(Kind::Text, Entered(entered));
        mField->ObeyCommand(kCmdOtherSize, nullptr);
        EXPECT_EQ(mField->GetFontSize(), size) << entered;
    }
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Font size:");
}

TEST_F(OMTextEditTest, KeysAndCommandsPutTheTextBackAtTheTopLeft)
{
    mField->SetStyleCommands(true);
    std::string lines;
    // Forty lines make the text far taller than the field, which gives it room to scroll; the
    // ASSERT_NE below proves that it did, as otherwise the later zeros would show nothing.
    for (int line = 0; line < 40; ++line)
        lines += "line\r";
    mField->SetText(lines);
    RunLoop::Instance().RunUntilIdle();
    mField->ScrollTo({0, 200});
    ASSERT_NE(mField->GetScrollPosition().v, 0);
    mField->ObeyCommand(kCmdBold, nullptr);
    EXPECT_EQ(mField->GetScrollPosition().v, 0);
    // The command has just put the position back to 0, so the text is scrolled down again before
    // the key press, and once more before the resize.
    mField->ScrollTo({0, 200});
    EventRecord key{};
    key.what = keyDown;
    key.message = 'a';
    EXPECT_TRUE(mField->HandleKeyPress(key));
    EXPECT_EQ(mField->GetScrollPosition().v, 0);
    mField->ScrollTo({0, 200});
    mField->ResizeFrameBy(10, 10, false);
    EXPECT_EQ(mField->GetScrollPosition().v, 0);
}

} // namespace
