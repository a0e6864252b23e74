/*
 * Types into a blank document's window with Qt key events and checks the script that results. Keys
 * go to the window's widget, not to the text, so each test covers the whole path from keyboard to
 * paragraph. Results are read back by character offset, as the element, indent or caret found
 * there. The document is made after the engine the base fixture sets up and is freed before that
 * engine is taken down.
 */
#include "Macintosh/documents/OMBlankDocument.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/PanePixels.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <string>

namespace {

class OMBlankDocumentTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        mDocument = std::make_unique<OMBlankDocument>(mApp, "Untitled", nullptr, [](OMBlankDocument&) {});
    }
    void TearDown() override
    {
        // The document goes first, while the engine and mApp, which it was built on, still exist.
        mDocument.reset();
        MacEngineFixture::TearDown();
    }

    void SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // sendEvent delivers the key before it returns, so a test may look at the text straight
        // after typing.
        QApplication::sendEvent(GetWindowWidget(mDocument->GetWindow().GetMacWindow()), &press);
    }
    void Type(const std::string& letters)
    {
        // Qt names letter keys by their capital, so 'j' is sent as key J with the text "j"; a
        // carriage return has to go as the Return key.
        for (const char letter : letters) {
            if (letter == '\r')
                SendKey(Qt::Key_Return, "\r");
            else
                SendKey(QChar(letter).toUpper().unicode(), QString(QChar(letter)));
        }
    }
    OBSPText& Text() const { return *mDocument->GetScript().GetText(); }

    ScriptedResponder mResponder;
    LApplication mApp;
    std::unique_ptr<OMBlankDocument> mDocument;
};

TEST_F(OMBlankDocumentTest, TypedLinesTakeTheElementsReturnStartsAndTheirIndents)
{
    Type("int. house - day\rJohn waits.\r");
    // Pressed in the empty third paragraph, which is then expected to be a Character cue; the
    // Return after "john" starts the Dialogue.
    SendKey(Qt::Key_3, "3", Qt::ControlModifier);
    Type("john\rHello.");
    struct Row {
        std::int32_t offset;
        const char* element;
    };
    // Each offset lies inside its paragraph. The heading has 16 characters and a return, so the
    // action starts at 17; its 11 characters and return put the cue at 29, and "john" with its
    // return puts the speech at 34.
    for (const Row row : {Row{0, "Scene Heading"}, Row{18, "Action"}, Row{30, "Character"}, Row{36, "Dialogue"}}) {
        const OBElement element = Text().ElementAt(OBRangeSpec(row.offset));
        EXPECT_EQ(element.GetName(), row.element) << row.offset;
        EXPECT_EQ(Text().GetParagraphDesc(OBRangeSpec(row.offset)).GetLeftIndent(),
                  element.GetParagraphSpec().GetLeftIndent())
            << row.element;
    }
    // Guards the comparison above against passing merely because every indent is the same.
    EXPECT_GT(Text().GetParagraphDesc(OBRangeSpec(30)).GetLeftIndent(),
              Text().GetParagraphDesc(OBRangeSpec(18)).GetLeftIndent());
}

TEST_F(OMBlankDocumentTest, TabAndReturnFollowTheScriptsRulesFromTheKeyboard)
{
    Type("int. house - day\r");
    const auto elements = [this] {
        std::string names;
        // The end leaves out the return, so adding 1 steps over it to the next paragraph. Using <=
        // counts an empty last paragraph too: after the heading the length is 17, and a paragraph
        // starting at 17 is still listed.
        for (std::int32_t start = 0; start <= Text().TextLength(); start = Text().ParagraphWithoutReturn(start).mEnd + 1)
            names += Text().ElementAt(OBRangeSpec(start)).GetName() + "|";
        return names;
    };
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(elements(), "Scene Heading|Character|") << "Tab in an empty action";
    SendKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(elements(), "Scene Heading|Action|") << "Shift+Tab in an empty cue";
    SendKey(Qt::Key_Tab, "\t");
    Type("john");
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(elements(), "Scene Heading|Character|Parenthetical|") << "Tab at the end of a cue";
    // The cue "john" starts at 17, so offset 19 sits between "jo" and "hn".
    Text().SetSelection(OBRangeSpec(19), 0);
    SendKey(Qt::Key_Return, "\r");
    EXPECT_EQ(elements(), "Scene Heading|Character|Parenthetical|") << "Return in mid-cue splits nothing";
}

// A redraw used to leave the caret where the script starts, and none where typing had stopped.
TEST_F(OMBlankDocumentTest, AfterTypingAndARedrawTheCaretShowsWhereTypingStopped)
{
    Type("int. house - day\rJohn waits.");
    mDocument->GetWindow().DrawPanes();
    // Looks for pure black pixels in the column where a caret at the given offset would stand.
    const auto caretInk = [&](std::int32_t offset) {
        return PanePixels(mDocument->GetTextPane(), qRgb(0, 0, 0), CaretColumn(Text().CaretRect(offset)));
    };
    EXPECT_GT(caretInk(Text().TextLength()), 0);
    EXPECT_EQ(caretInk(0), 0);
}

} // namespace
