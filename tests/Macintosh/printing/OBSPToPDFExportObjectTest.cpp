// A script saved as PDF through the script's own format lookup, read back with pdfinfo and pdftotext.
#include "tests/support/TestPaths.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/printing/OBSPToPDFExportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "tests/Macintosh/FailingPDFFactory.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a script of 60 one-line scenes with a title page. Both page counts are taken
// before any export, so the PDFs are measured against the document's own layout.
class OBSPToPDFExportObjectTest : public MacEngineFixture {
protected:
    static constexpr int kScenes = 60;

    void SetUp() override
    {
        // Chosen before the base set-up runs; set afterwards, the hooks would come too late for
        // anything it does with them.
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        MacEngineFixture::SetUp();
        // The old store goes before its replacement is made, and the fixture keeps no pointer to
        // the new one.
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        // The options are shared by the whole program, so they are cleared here and again in
        // TearDown to keep one test's choices out of the next.
        OBPrintOptions::Get().Clear();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        std::string text;
        for (int scene = 1; scene <= kScenes; ++scene)
            text += "SCENE " + std::to_string(scene) + " WALKS ON." + (scene < kScenes ? "\r" : "");
        mDocument->GetSPText()->InsertString(text, OBRangeSpec(0));
        OBSPDocument::BuildTitlePage(mDocument->GetTitlePage(), "NIGHTFALL", "A. Writer", "");
        // Counted only now, since the script text and the title page must both be in place first.
        mScriptPages = mDocument->GetSPText()->PageCount(true);
        mTitlePages = mDocument->GetTitlePage().PageCount(true);
    }
    void TearDown() override
    {
        mDocument.reset();
        OBPrintOptions::Get().Clear();
        MacEngineFixture::TearDown();
    }

    QString PdfPath() const { return mFolder.filePath("Pilot.pdf"); }
    // Through the format the script answers for the extension, as a save names it.
    void SaveAsPDF()
    {
        mDocument->FindSaveAsFormat("pdf").Save(mDocument.get(), OBFileSpec(PdfPath().toStdString()), 0);
    }

    // No alert is expected unless scripted: an unscripted question fails the test.
    ScriptedResponder mUser;
    // Must outlive the document that is given its address, hence its place before it.
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBSPDocument> mDocument;
    std::int32_t mScriptPages = 0;
    std::int32_t mTitlePages = 0;
    QTemporaryDir mFolder;
};

TEST_F(OBSPToPDFExportObjectTest, TheScriptAnswersThePdfFormatForItsExtension)
{
    // Asked for in capitals and still found, so the lookup ignores case. The "obr" lookup below
    // shows that PDF is not the answer to every extension.
    const OBSaveAsFormat pdf = mDocument->FindSaveAsFormat("PDF");
    EXPECT_EQ(pdf.GetExtension(), "pdf");
    EXPECT_EQ(pdf.GetName(), "PDF (.pdf)");
    EXPECT_EQ(mDocument->FindSaveAsFormat("obr").GetExtension(), "obr");
}

TEST_F(OBSPToPDFExportObjectTest, EveryPageHoldsItsScriptTextOnce)
{
    // With a single page, front and back would be the same one and the checks on them would say
    // little.
    ASSERT_GT(mScriptPages, 1);
    SaveAsPDF();
    EXPECT_EQ(PdfPageCount(PdfPath()), mScriptPages);
    const QStringList pages = PdfPages(PdfPath());
    ASSERT_EQ(pages.size(), mScriptPages);
    EXPECT_TRUE(pages.front().contains("SCENE 1 WALKS ON."));
    EXPECT_TRUE(pages.back().contains(QString("SCENE %1 WALKS ON.").arg(kScenes)));
    const QString all = pages.join("");
    // "WALKS" directly after the number keeps scene 1 from being counted in scene 10. A count of 0
    // means a lost scene, 2 a repeated one.
    for (int scene = 1; scene <= kScenes; ++scene)
        EXPECT_EQ(all.count(QString("SCENE %1 WALKS ON.").arg(scene)), 1) << scene;
}

TEST_F(OBSPToPDFExportObjectTest, TheTitlePageIsLeftOutOrComesFirstOrLastWhenPrintingBackwards)
{
    // Page positions count from 0 in the finished PDF, title page included.
    struct Case {
        bool titlePage;
        bool backwards;
        int titleAt; // the title's first page, -1 for none
        int scriptStartsAt; // the script's first page
    };
    // With 3 script pages and 1 title page, last is 2. Forwards, the title is page 0 and the
    // script starts at page 1. Backwards, the script fills pages 0 to 2 with its first page at 2,
    // and the title follows at 3.
    const int last = mScriptPages - 1;
    for (const Case c : {Case{false, false, -1, 0}, Case{true, false, 0, mTitlePages},
                         Case{true, true, mScriptPages, last}, Case{false, true, -1, last}}) {
        OBPrintOptions::Get().SetPrintTitlePage(c.titlePage);
        OBPrintOptions::Get().SetPrintBackwards(c.backwards);
        SaveAsPDF();
        const QStringList pages = PdfPages(PdfPath());
        const int expected = mScriptPages + (c.titlePage ? mTitlePages : 0);
        ASSERT_EQ(PdfPageCount(PdfPath()), expected) << c.titlePage << c.backwards;
        ASSERT_EQ(pages.size(), expected);
        // Every page is compared, so the title must stand at titleAt and nowhere else; -1 equals
        // no page, which asks for its absence throughout.
        for (int page = 0; page < expected; ++page)
            EXPECT_EQ(pages[page].contains("NIGHTFALL"), page == c.titleAt) << c.titlePage << c.backwards << page;
        EXPECT_TRUE(pages[c.scriptStartsAt].contains("SCENE 1 WALKS ON.")) << c.titlePage << c.backwards;
    }
}

TEST_F(OBSPToPDFExportObjectTest, AFailedExportLeavesNoFileAndAnOldOneAsItWas)
{
    // Held in scope for the whole test, so both saves below meet the failure.
    const StFailingPDFFactory failing(2);
    // One alert for each of the two failing saves.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK).Then(OBQuestion::Kind::Alert, OBAnswer::kOK);

    EXPECT_ANY_THROW(SaveAsPDF());
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_EQ(mUser.LastAsked().mExplanation, "the disk went away");

    {
        // The inner block closes the old file before the save, so its bytes are on disk and no
        // handle is still open on it.
        QFile old(PdfPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("%PDF old");
    }
    EXPECT_ANY_THROW(SaveAsPDF());
    QFile old(PdfPath());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("%PDF old"));
    // A failure halfway must also take the script text out of its output state, or later work on
    // the document would still run in it.
    EXPECT_FALSE(mDocument->GetSPText()->IsInDualDialogueOutput());
}

} // namespace

// The advice's agreement checklist is a script saved as PDF; with OMBREL_WRITE_STATIONERY set the test writes the
// shipped file again.
TEST_F(OBSPToPDFExportObjectTest, TheShippedChecklistIsAScriptSavedAsPDF)
{
    const std::vector<std::string> questions = {
        "AGREEMENT CHECKLIST",      "Who owns the script when the option ends?", "What is paid on signing?",
        "What is paid on the first day of principal photography?", "Who decides the final credit?",
        "How many rewrites are owed, and by when?",
    };
    const std::string shipped =
        TestPaths::DataFolder() + "/../../resources/Orvalis/Data/Agreement Checklist.pdf";
    // Without the variable the test only reads the shipped file. With it, the file is written
    // first and the checks below then read the new one.
    if (std::getenv("OMBREL_WRITE_STATIONERY")) {
        OBSPDocument checklist(&mPlatform);
        std::string text;
        for (const std::string& question : questions)
            text += (text.empty() ? "" : "\r") + question;
        // The whole text goes in at once, with a return before each question but the first, and
        // the range given to the element below spans it from 0 to its end.
        checklist.GetSPText()->InsertString(text, OBRangeSpec(0));
        // Action keeps the questions' case, as a checklist is written.
        checklist.GetScript().SetElementOfRange(*checklist.GetSPText()->Elements().FindByType(OBElement::kAction),
                                                OBRangeSpec(0, static_cast<std::int32_t>(text.size())), false);
        checklist.FindSaveAsFormat("pdf").Save(&checklist, OBFileSpec(shipped), 0);
    }
    // Runs of spaces and line breaks become single spaces, so a question that wraps onto a second
    // line of the PDF still matches as one string.
    const QString all = PdfPages(QString::fromStdString(shipped)).join(" ").simplified();
    for (const std::string& question : questions)
        EXPECT_TRUE(all.contains(QString::fromStdString(question))) << question;
}
