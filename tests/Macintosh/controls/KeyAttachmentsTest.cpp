/*
 * Sends key presses to a document's window and checks what becomes of them with two key
 * attachments added to the application. Depending on the keypad preference, the keypad's 8 moves
 * the caret or types a digit, while the Help key becomes a command for the current target. The
 * text of a blank document shows the outcome. The preference and the command target are shared
 * beyond one test, so both are put back afterwards.
 */
#include "Macintosh/controls/OMHelpKeyAttachment.h"
#include "Macintosh/controls/OMNumLockKeyAttachment.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMBlankDocument.h"
#include "platform/framework/LApplication.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

class KeyAttachmentsTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        mApp.AddAttachment(std::make_unique<OMNumLockKeyAttachment>());
        mApp.AddAttachment(std::make_unique<OMHelpKeyAttachment>());
        mDocument = std::make_unique<OMBlankDocument>(mApp, "Untitled", nullptr, [](OMBlankDocument&) {});
        // The preference belongs to the whole process, so the value found here is kept for
        // TearDown, which runs even after a failed check.
        mNumLock = OBAppPrefs::Instance().GetNumLock();
    }
    void TearDown() override
    {
        OBAppPrefs::Instance().SetNumLock(mNumLock);
        // The document was built on mApp and goes before the base fixture is torn down.
        mDocument.reset();
        MacEngineFixture::TearDown();
    }

    // As the desktop delivers keys: to the window, which hands them to its widget.
    void Press(QWindow* window, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window, &press);
    }
    QWindow* Window() const { return GetWindowWidget(mDocument->GetWindow().GetMacWindow())->windowHandle(); }
    OBSPText& Text() const { return *mDocument->GetScript().GetText(); }
    std::int32_t Caret() const { return Text().RangeOf(gSelectionRangeSpec).mStart; }

    ScriptedResponder mResponder;
    LApplication mApp;
    std::unique_ptr<OMBlankDocument> mDocument;
    bool mNumLock = false;
};

TEST_F(KeyAttachmentsTest, Keypad8MovesTheCaretUpUnlessTheKeypadPreferenceIsOn)
{
    Text().InsertString("ONE\rTWO", gDocumentStartSpec);
    // Offset 6 lies two characters into TWO, which starts at 4, so moving up a line ends two
    // characters into ONE, at 2. The second press types there and splits ONE into ON8E.
    Text().SetSelection(OBRangeSpec(6), 0);
    OBAppPrefs::Instance().SetNumLock(false);
    Press(Window(), Qt::Key_8, "8", Qt::KeypadModifier);
    EXPECT_EQ(Caret(), 2);
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "ONE\rTWO");

    OBAppPrefs::Instance().SetNumLock(true);
    Press(Window(), Qt::Key_8, "8", Qt::KeypadModifier);
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "ON8E\rTWO");
}

TEST_F(KeyAttachmentsTest, TheDigitsOfTheMainRowAndKeypadZeroStayDigits)
{
    // Even with the preference off, an 8 without the keypad modifier and a keypad 0 both reach the
    // text as characters.
    OBAppPrefs::Instance().SetNumLock(false);
    Press(Window(), Qt::Key_8, "8");
    Press(Window(), Qt::Key_0, "0", Qt::KeypadModifier);
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "80");
}

// Takes the commands that reach it.
class RecordingCommander : public LCommander {
public:
    using LCommander::LCommander;
    bool ObeyCommand(CommandT command, void*) override
    {
        commands.push_back(command);
        return true;
    }
    bool HandleKeyPress(const EventRecord&) override
    {
        ++keys;
        return true;
    }
    std::vector<CommandT> commands;
    int keys = 0;
};

TEST_F(KeyAttachmentsTest, TheHelpKeySendsTheHelpCommandToTheTargetInsteadOfAKey)
{
    RecordingCommander target(&mApp);
    LCommander::SwitchTarget(&target);
    Press(Window(), Qt::Key_Help, {});
    EXPECT_EQ(target.commands, std::vector<CommandT>{kCmdHelp});
    EXPECT_EQ(target.keys, 0);
    // The target is a local object, so the application takes over before it is destroyed.
    LCommander::SwitchTarget(&mApp);
}

} // namespace
