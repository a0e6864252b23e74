// Saving a script and a text document as PDF through the save panel: the title-page box and its preference, the
// print options and page range set aside meanwhile, and what the PDF holds.
#include "Common/save-as-pdf/OBSaveAsPDFDialog.h"

#include "Common/reports/OBPrintOptions.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Macintosh/documents/OMSaveAsFormatPromptFactory.h"
#include "Macintosh/printing/OMSaveAsPDFDialogImpFactory.h"
#include "platform/qt-hosts/QtUserInteraction.h"
#include "tests/Macintosh/FailingPDFFactory.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ProbingResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Kind = OBQuestion::Kind;

constexpr const char* kIncludeTitlePageKey = "Include title page in PDF";

// True when none of the options that a previous print may have set is in force, which is the state
// the save is expected to work in.
bool IsCleared(const OBPrintOptions& options)
{
    return !options.GetPrintBackwards() && !options.GetPrintTitlePage() && options.GetCharacterSides().empty() &&
           options.GetPrintWhichPages() == OBPrintWhichPages::All;
}

// A two-scene script with a title page, and where its PDF goes; the user's side is the subclass's.
class PDFFixture : public MacEngineFixture {
protected:
    void SetUp() override
    {
        // As in the export test's fixture, the hooks are in place before the base set-up starts.
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        MacEngineFixture::SetUp();
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        // Removes a choice stored earlier, so each test starts from the default, which is a ticked
        // box.
        OBPreference().Remove(kIncludeTitlePageKey);
        // Made only when there is none, because TearDown leaves both of these factories standing
        // for the next test.
        if (OBSaveAsFormatPromptFactory::Instance() == nullptr)
            new OMSaveAsFormatPromptFactory;
        if (OBSaveAsPDFDialogImpFactory::Instance() == nullptr)
            new OMSaveAsPDFDialogImpFactory;
        OBPrintOptions::Get().Clear();
        // The panel's suggested name comes from this one: "Pilot.obx" is offered as "Pilot.pdf".
        mPlatform.mName = "Pilot.obx";
        mScript = std::make_unique<OBSPDocument>(&mPlatform);
        mScript->GetSPText()->InsertString("SCENE ONE WALKS ON.\rSCENE TWO WALKS OFF.", OBRangeSpec(0));
        OBSPDocument::BuildTitlePage(mScript->GetTitlePage(), "NIGHTFALL", "A. Writer", "");
    }
    void TearDown() override
    {
        // The script goes first, while the options, the preferences and the engine fixture it was
        // made under are still there.
        mScript.reset();
        OBPrintOptions::Get().Clear();
        delete OBPreferencesFactory::Instance();
        MacEngineFixture::TearDown();
    }

    std::string PdfPath() const { return mFolder.filePath("Pilot.pdf").toStdString(); }
    // The answer of a user who accepts the panel with the fixture's path and leaves the box as
    // given.
    OBAnswer Chosen(bool titlePageTicked) const
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPaths = {PdfPath()};
        answer.mChecked = titlePageTicked;
        return answer;
    }
    QStringList Pages() const { return PdfPages(QString::fromStdString(PdfPath())); }
    // Starts from true, so a choice that was never stored reads as included, in line with the
    // box's ticked start.
    static bool StoredIncludeTitlePage()
    {
        bool include = true;
        OBPreference().GetBool(kIncludeTitlePageKey, include);
        return include;
    }

    FakePlatformDocument mPlatform;
    std::unique_ptr<OBSPDocument> mScript;
    QTemporaryDir mFolder;
};

class OBSaveAsPDFDialogTest : public PDFFixture {
protected:
    // Kept out of PDFFixture so that the panel test at the end, which uses that fixture directly,
    // can put up the real panel instead of scripted answers.
    ProbingResponder mUser;
};

TEST_F(OBSaveAsPDFDialogTest, TheBoxStartsTickedAndTheUsersChoiceIsShownNextTimeButNotKeptOnCancel)
{
    mUser.Then(Kind::SaveAs, Chosen(false));
    ASSERT_TRUE(mScript->SaveAsPDF());
    // Copied, because the second save below changes what was last asked.
    const OBQuestion first = mUser.LastAsked();
    EXPECT_EQ(first.mText, "Pilot.pdf");
    EXPECT_EQ(first.mFilters, (std::vector<OBFileFilter>{{"PDF (.pdf)", {".pdf"}}}));
    EXPECT_FALSE(first.mCheckBoxText.empty());
    EXPECT_TRUE(first.mChecked);
    EXPECT_FALSE(StoredIncludeTitlePage());
    EXPECT_FALSE(Pages().join("").contains("NIGHTFALL"));

    // An answer with no choice set counts as cancelled. It is ticked, unlike the stored choice, so
    // a tick kept by mistake would show up in the preference.
    OBAnswer cancelledTicked;
    cancelledTicked.mChecked = true;
    mUser.Then(Kind::SaveAs, cancelledTicked);
    EXPECT_FALSE(mScript->SaveAsPDF());
    EXPECT_FALSE(mUser.LastAsked().mChecked);
    EXPECT_FALSE(StoredIncludeTitlePage());
}

TEST_F(OBSaveAsPDFDialogTest, AnIncludedTitlePageComesFirstWhateverThePrintOptionsSay)
{
    // Both options contradict what is asked for in the panel. If they leaked through, the title
    // would be missing or the last scene would not be on the last page.
    OBPrintOptions::Get().SetPrintTitlePage(false);
    OBPrintOptions::Get().SetPrintBackwards(true);
    mUser.Then(Kind::SaveAs, Chosen(true));
    ASSERT_TRUE(mScript->SaveAsPDF());
    const QStringList pages = Pages();
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.front().contains("NIGHTFALL"));
    EXPECT_TRUE(pages.back().contains("SCENE TWO WALKS OFF."));
    EXPECT_TRUE(StoredIncludeTitlePage());
}

TEST_F(OBSaveAsPDFDialogTest, PrintOptionsAndPageRangeStandAsideWhileAskingAndComeBackHoweverTheSaveEnds)
{
    OBPrintOptions& options = OBPrintOptions::Get();
    // The test works through this local spec, so it relies on it sharing its state with the
    // platform's: ranges set here must reach the save, and the save's changes must be seen here.
    OBPrintSpec spec = mPlatform.GetPrintSpec();
    // Leaves the traces of an earlier print in every setting that the save has to put aside, each
    // with a value that differs from the cleared one.
    const auto setLastPrint = [&] {
        options.SetPrintBackwards(true);
        options.SetPrintTitlePage(true);
        options.SetCharacterSides("BOB");
        options.SetPrintWhichPages(OBPrintWhichPages::Even);
        spec.SetChosenPages({2, 3});
        spec.SetPageRangeText("2");
    };
    const auto isLastPrint = [&] {
        return options.GetPrintBackwards() && options.GetPrintTitlePage() && options.GetCharacterSides() == "BOB" &&
               options.GetPrintWhichPages() == OBPrintWhichPages::Even && spec.GetPageRangeText() == "2" &&
               spec.GetChosenPages() == std::pair(2, 3);
    };
    bool asideWhileAsking = false;
    // Runs while the question is up, the one moment at which the settings can be seen put aside;
    // before and after the save they hold the last print's values.
    mUser.mWhileAsking = [&] { asideWhileAsking = IsCleared(options) && spec.GetPageRangeText().empty(); };

    setLastPrint();
    mUser.Then(Kind::SaveAs, Chosen(false));
    ASSERT_TRUE(mScript->SaveAsPDF());
    EXPECT_TRUE(asideWhileAsking);
    EXPECT_TRUE(isLastPrint());
    // The whole script, in order, though the last print chose one even page backwards.
    EXPECT_TRUE(Pages().front().contains("SCENE ONE WALKS ON."));

    // Reset so that the cancelled save has to prove itself. The settings need no second
    // setLastPrint, as the check above has just shown them restored.
    asideWhileAsking = false;
    mUser.Then(Kind::SaveAs, OBAnswer::kCancel);
    EXPECT_FALSE(mScript->SaveAsPDF());
    EXPECT_TRUE(asideWhileAsking);
    EXPECT_TRUE(isLastPrint());

    // Leaves the save by an exception from inside the panel, so the settings must come back during
    // unwinding and not just on a normal return.
    mUser.mWhileAsking = [] { throw std::runtime_error("the panel went away"); };
    EXPECT_THROW(static_cast<void>(mScript->SaveAsPDF()), std::runtime_error);
    EXPECT_TRUE(isLastPrint());
}

TEST_F(OBSaveAsPDFDialogTest, APageThatFailsIsToldOnceWithItsReasonAndTheSaveFails)
{
    const StFailingPDFFactory failing(1);
    // Two questions in all, the panel and one alert. The count below proves that the failure is
    // not told a second time on its way out, and here it ends as a false result, whereas saving
    // through the format itself throws.
    mUser.Then(Kind::SaveAs, Chosen(false)).Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(mScript->SaveAsPDF());
    ASSERT_EQ(mUser.Asked().size(), 2u);
    EXPECT_EQ(mUser.LastAsked().mExplanation, "the disk went away");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PdfPath())));
}

TEST_F(OBSaveAsPDFDialogTest, ATextDocumentsPanelHasNoBoxAndItsPdfHoldsItsText)
{
    // A platform of its own, named before the save, so the suggested name is "Letter.pdf" rather
    // than the script's.
    FakePlatformDocument platform;
    platform.mName = "Letter.rtf";
    OBRTDocument text(&platform);
    text.Text().TypeText("Dear reader");
    // The answer still carries the fixture's path, so the text lands in "Pilot.pdf", which is
    // where Pages() looks, whatever name the panel suggested.
    mUser.Then(Kind::SaveAs, Chosen(true));
    ASSERT_TRUE(text.SaveAsPDF());
    EXPECT_EQ(mUser.LastAsked().mText, "Letter.pdf");
    EXPECT_EQ(mUser.LastAsked().mFilters, (std::vector<OBFileFilter>{{"PDF (.pdf)", {".pdf"}}}));
    EXPECT_TRUE(mUser.LastAsked().mCheckBoxText.empty());
    EXPECT_TRUE(Pages().join("").contains("Dear reader"));
    EXPECT_TRUE(StoredIncludeTitlePage()) << "a text document's PDF leaves the script's choice alone";
}

// The real panel, offscreen.
using SaveAsPDFPanelTest = PDFFixture;

TEST_F(SaveAsPDFPanelTest, ShowsTheTickedBoxAndAnswersWhatTheUserLeftInIt)
{
    QtUserInteraction panels;
    // The save blocks inside the modal panel, so the action must be queued before it is called.
    // The zero timer fires once the panel's own event loop is running, and by then the panel is
    // the active modal widget.
    const auto whenModal = [](std::function<void(QFileDialog&)> act) {
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            act(*dialog);
        });
    };
    whenModal([this](QFileDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isChecked());
        // Unticked from its default, so the stored false below can only come from what was left in
        // the box.
        box->setChecked(false);
        // The folder is set before the name is selected, so "Pilot.pdf" is taken in the temporary
        // folder.
        dialog.setDirectory(mFolder.path());
        dialog.selectFile("Pilot.pdf");
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(mScript->SaveAsPDF());
    EXPECT_FALSE(StoredIncludeTitlePage());
    EXPECT_TRUE(Pages().front().contains("SCENE ONE WALKS ON."));

    // The second panel must open with the box unticked, as the first save left it. Ticking it and
    // then rejecting shows that the real panel, too, stores nothing on cancel.
    whenModal([](QFileDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(mScript->SaveAsPDF());
    EXPECT_FALSE(StoredIncludeTitlePage());
}

} // namespace
