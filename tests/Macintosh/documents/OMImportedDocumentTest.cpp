/*
 * Opens foreign files through the running application and checks which documents come of them,
 * what they contain and what the user was asked. Files are written to a temporary folder and
 * opened by the application, and the event loop is run until idle before anything is checked.
 * Plain text and RTF depend on a queued answer, while the converter format opens unasked. Answers
 * must be queued before the file is opened, in the order of the questions. Damaged and cancelled
 * imports must leave no document behind.
 */
#include "Macintosh/documents/OMImportedDocument.h"

#include "Common/elements/OBElement.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "tests/Macintosh/MenusApp.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// The program as it starts, opening foreign files as File > Open does.
class OMImportedDocumentTest : public testing::Test {
protected:
    OMImportedDocumentTest()
    {
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
        // Without the start-up document, which the first document made would replace.
        CloseDocuments();
    }
    // The documents are closed and the loop is drained while mApp still exists, since the members
    // are destroyed only after this body has run.
    ~OMImportedDocumentTest() override
    {
        CloseDocuments();
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    void CloseDocuments()
    {
        // Goes through a copy, because closing a document changes the list.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        mApp.RunUntilIdle();
    }

    template <class Document>
    static std::vector<Document*> Documents()
    {
        // Either cast gives null for a document of another kind, and a null passes through the
        // outer cast, so such documents are simply left out.
        std::vector<Document*> found;
        for (OBDocument* document : OBDocument::GetDocumentList())
            if (auto* typed = dynamic_cast<Document*>(dynamic_cast<OMDocument*>(document->GetPlatformDocument())))
                found.push_back(typed);
        return found;
    }
    void Open(const std::string& name, const std::string& bytes)
    {
        // The import has finished when this returns, as the loop is run until idle.
        mApp.OpenDocuments({OBFileSpec(mFolder.Write(name, bytes))});
        mApp.RunUntilIdle();
    }
    static std::string TextOf(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, true); }

    MenusApp mApp;
    TemporaryFolder mFolder;
};

const std::string kPlainScript = "INT. HOUSE - DAY\n\nJohn walks in.\n\nJOHN\nHello.\n";
const std::string kRTFScript = "{\\rtf1\\ansi INT. HOUSE - DAY\\par John walks in.\\par JOHN\\par Hello.\\par}";

TEST_F(OMImportedDocumentTest, PlainTextAndRTFAskWhetherToOpenAsAScriptAndTheAnswerDecides)
{
    // The two counts are running totals, since documents stay open from case to case. OK adds a
    // script, Cancel adds a text document and the third button adds nothing: after a.txt there are
    // 1 and 0, after b.txt 1 and 1, and c.txt changes neither.
    struct Case {
        const char* name;
        const std::string& bytes;
        OBAnswer::Choice answer;
        std::int32_t question;
        std::size_t scripts;
        std::size_t texts;
    };
    const Case cases[] = {
        {"a.txt", kPlainScript, OBAnswer::kOK, 328, 1, 0},  {"b.txt", kPlainScript, OBAnswer::kCancel, 328, 1, 1},
        {"c.txt", kPlainScript, OBAnswer::kOther, 328, 1, 1}, {"d.rtf", kRTFScript, OBAnswer::kOK, 338, 2, 1},
        {"e.rtf", kRTFScript, OBAnswer::kCancel, 338, 2, 2},  {"f.rtf", kRTFScript, OBAnswer::kOther, 338, 2, 2},
    };
    for (const Case& test : cases) {
        // A new responder for each case, so that LastAsked can only report this case's question.
        ScriptedResponder responder;
        responder.Then(Kind::Alert, test.answer);
        Open(test.name, test.bytes);
        const OBQuestion& asked = responder.LastAsked();
        EXPECT_EQ(asked.mExplanation, OBOmbrelString(test.question)) << test.name;
        EXPECT_EQ(asked.mOKText + "/" + asked.mCancelText + "/" + asked.mOtherText,
                  OBOmbrelString(16) + "/" + OBOmbrelString(141) + "/" + OBOmbrelString(68));
        EXPECT_EQ(Documents<OMSPDocument>().size(), test.scripts) << test.name;
        EXPECT_EQ(Documents<OMRTDocument>().size(), test.texts) << test.name;
    }
    for (OMSPDocument* document : Documents<OMSPDocument>()) {
        OBSPText& text = *document->GetSPDocument()->GetSPText();
        if (text.TextLength() == 0)
            continue;
        // Both formats must give the same four paragraphs: the blank lines of the plain text are
        // gone, and so is the last line end.
        EXPECT_EQ(TextOf(text), "INT. HOUSE - DAY\rJohn walks in.\rJOHN\rHello.");
        EXPECT_EQ(text.ElementTypeAt(OBRangeSpec(0)), OBElement::kSceneHeading);
        EXPECT_EQ(text.ElementTypeAt(OBRangeSpec(text.TextLength() - 1)), OBElement::kDialogue);
        // An import has not been saved as a script yet, so it must count as modified.
        EXPECT_TRUE(document->IsModified());
    }
    const std::vector<OMRTDocument*> texts = Documents<OMRTDocument>();
    ASSERT_EQ(texts.size(), 2u);
    // The first text document is b.txt. Opened as text it keeps its blank lines and its last line
    // end, and just the line feeds have become returns.
    EXPECT_EQ(TextOf(texts[0]->GetRTDocument()->Text()), "INT. HOUSE - DAY\r\rJohn walks in.\r\rJOHN\rHello.\r");
}

TEST_F(OMImportedDocumentTest, AConverterFileOpensAsAScriptUnasked)
{
    const ScriptedResponder noQuestion;
    // The tabs at the start of a line are read as layout and do not stay in the text; the line
    // with one tab becomes Dialogue.
    Open("c.fcf", "INT. HOUSE - DAY\r\t\t\tJOHN\r\tHello.");
    const std::vector<OMSPDocument*> scripts = Documents<OMSPDocument>();
    ASSERT_EQ(scripts.size(), 1u);
    OBSPText& text = *scripts.back()->GetSPDocument()->GetSPText();
    EXPECT_EQ(TextOf(text), "INT. HOUSE - DAY\rJOHN\rHello.");
    EXPECT_EQ(text.ElementTypeAt(OBRangeSpec(text.TextLength() - 1)), OBElement::kDialogue);
}

TEST_F(OMImportedDocumentTest, QuittingAfterImportsAsksAboutEveryImportedDocument)
{
    ScriptedResponder responder;
    // The first answer opens a.txt as a script and the second opens b.rtf as text. The converter
    // file asks nothing, so three documents are open when quitting is tried.
    responder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kCancel);
    Open("a.txt", kPlainScript);
    Open("b.rtf", kRTFScript);
    Open("c.fcf", "INT. HOUSE - DAY\r\t\t\tJOHN\r\tHello.");
    // Answers the question about quitting; cancelling it must make AttemptQuit return false.
    responder.Then(Kind::Alert, OBAnswer::kCancel);
    EXPECT_FALSE(mApp.AttemptQuit(kAEAsk));
    // A position of 0 means the message begins with these words; the rest of it is left open.
    EXPECT_EQ(responder.LastAsked().mMessage.find("You have 3 documents"), 0u) << responder.LastAsked().mMessage;
}

TEST_F(OMImportedDocumentTest, ADamagedFileIsRefusedWithItsFaultAndLeavesNoDocument)
{
    ScriptedResponder responder;
    // Two alerts are expected: whether to open the file as a script, then the report of the
    // damage.
    responder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    Open("broken.rtf", "{\\rtf1 {\\fonttbl{\\f0 Times");
    EXPECT_EQ(responder.LastAsked().mMessage, "This RTF file is damaged: it ends inside its font table.");
    EXPECT_EQ(responder.LastAsked().mExplanation, "broken.rtf");
    EXPECT_TRUE(Documents<OMSPDocument>().empty());
    EXPECT_TRUE(Documents<OMRTDocument>().empty());
}

// Presses Cancel in the progress window once it is up, as the user would while the import runs; looks again in the
// next passes of the event loop, a bounded number of times.
void CancelTheProgressWindowOnceShown(int looksLeft = 1000)
{
    // The look is queued, not made at once, because the window does not exist until the import is
    // running. Each look that finds nothing queues another with one fewer left, so 1000 allows
    // 1001 looks before it gives up.
    QMetaObject::invokeMethod(
        qApp,
        [looksLeft] {
            QWidget* window = QApplication::activeModalWidget();
            if (window != nullptr)
                window->findChild<QPushButton*>()->click();
            else if (looksLeft > 0)
                CancelTheProgressWindowOnceShown(looksLeft - 1);
        },
        Qt::QueuedConnection);
}

TEST_F(OMImportedDocumentTest, ACancelledImportLeavesNoHalfDocument)
{
    const ScriptedResponder noQuestion;
    std::string lines;
    // Two thousand lines give the import enough work for the progress window to appear and be
    // cancelled.
    for (int index = 0; index < 2000; ++index)
        lines += "\tLine " + std::to_string(index) + ".\r";
    // Has to come before Open, which does not return until the import is over. If the cancel did
    // not get through, the finished script would fail the check below.
    CancelTheProgressWindowOnceShown();
    Open("long.fcf", lines);
    EXPECT_TRUE(Documents<OMSPDocument>().empty());
}

} // namespace
