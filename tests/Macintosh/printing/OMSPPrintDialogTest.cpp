#include "Macintosh/printing/OMSPPrintDialog.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/OMOmbrelCommonDialogFactory.h"
#include "Core/Macintosh/OMPrintSpec.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/LApplication.h"
#include "platform/QtUserInteraction.h"
#include "platform/RunLoop.h"
#include "platform/URegistrar.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using PrintDialog = OMSPPrintDialog;

constexpr int kScenes = 12;

// Preferences in a private folder, and the shared print options cleared before and after.
class PrintOptionsFixture : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        InstallMemoryPrefs();
        OBPrintOptions::Get().Clear();
    }
    void TearDown() override
    {
        OBPrintOptions::Get().Clear();
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    TemporaryFolder mTemporary;
};

class OMSPPrintDialogTest : public PrintOptionsFixture {
protected:
    void SetUp() override
    {
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        PrintOptionsFixture::SetUp();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        mKeptSettings = Record().GetPrintSettings();
    }
    void TearDown() override
    {
        Record().SetPrintSettings(mKeptSettings);
        mDocument.reset();
        PrintOptionsFixture::TearDown();
    }

    Printing::PrintRecord& Record() const
    {
        return dynamic_cast<OMPrintSpec&>(*mDocument->GetPrintSpec().GetImp()).GetPrintRecord();
    }
    OBSPTextData::Stored& Stored() const { return mDocument->GetSPText()->Data().Data(); }

    // Runs the dialog over the print record; the user leaves it with these values, or cancels when there are none.
    bool Run(OBPrintSpec& spec, const std::optional<OBPrintSettingValues>& left)
    {
        OBAnswer answer;
        answer.mChoice = left ? OBAnswer::kOK : OBAnswer::kCancel;
        if (left)
            answer.mPrint.mSettings = *left;
        mResponder.Then(OBQuestion::Kind::Print, answer);
        return PrintDialog(*mDocument).Run(spec);
    }

    // Scenes of about a page each, so that most run over two pages.
    void WriteScenes()
    {
        ScriptParagraphList paragraphs;
        const std::string action = "The rain keeps falling on the old house, and the wind rattles every window of the "
                                   "kitchen while Mary waits by the stove for the kettle.";
        for (int scene = 1; scene <= kScenes; ++scene) {
            paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(scene) + " - NIGHT"});
            for (int line = 0; line < 12; ++line)
                paragraphs.push_back({OBElement::kAction, action});
        }
        SetScriptParagraphs(mDocument->GetScript(), paragraphs);
        mDocument->GetScript().UpdateSceneListNow();
    }
    // Scene i takes numbers[i]; the scenes after the list have none.
    void NumberScenes(const std::vector<std::string>& numbers)
    {
        OBScript& script = mDocument->GetScript();
        for (int index = 0; index < script.GetSceneCount(); ++index) {
            const std::string number = index < static_cast<int>(numbers.size()) ? numbers[index] : "";
            Stored().mSceneNumberMgr.SetSceneNumberAt(number, OBTextPosition(script.GetSceneStart(index)));
        }
    }
    std::string PagesOf(const std::set<int>& scenes) const
    {
        std::set<std::string> labels;
        for (const int index : scenes)
            for (const std::string& label : mDocument->GetScript().GetScene(index).PageLabels())
                labels.insert(label);
        std::string joined;
        for (const std::string& label : labels)
            joined += (joined.empty() ? "" : ",") + label;
        return joined;
    }

    ScriptedResponder mResponder;
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBSPDocument> mDocument;
    Printing::PrintSettings mKeptSettings;
};

std::vector<std::string> KeysOf(const OBPrintSettingValues& values)
{
    std::vector<std::string> keys;
    for (const auto& entry : values.GetEntries())
        keys.push_back(entry.first);
    return keys;
}

OBRevisionObject RevisionSet(const std::string& name, bool full)
{
    OBRevisionObject set;
    set.SetName(name);
    set.SetFullRevision(full);
    return set;
}

TEST_F(OMSPPrintDialogTest, TheOptionsCharactersAndRevisionSetsGoOutInOrderAndACancelChangesNothing)
{
    OBPrintOptions& options = OBPrintOptions::Get();
    options.SetPrintColoredRevisions(true);
    options.SetPrintBackwards(true);
    options.SetPrintWhichPages(OBPrintWhichPages::Even);
    options.SetPrintRevisionSet(OBPrintRevisionPages::Revised);
    options.SetCharacterSides("MARY");
    OBPrintOptions::SetRunFormatAssistant(false);
    Stored().mSmartTypeCharacters = {OBCharacter("MARY"), OBCharacter("JOHN")};
    Stored().mRevisionMgr.GetRevisions() = {RevisionSet("Blue", false), RevisionSet("Pink", true),
                                            RevisionSet("Yellow", false)};
    Stored().mRevisionMgr.SetCurrentRevisionIndex(0);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    spec.SetPageRangeText("2");

    EXPECT_FALSE(Run(spec, std::nullopt));

    const OBPrintChoice& shown = mResponder.LastAsked().mPrint;
    EXPECT_EQ(shown.mDocumentType, "com.ombrel.print.documenttype.screenplay");
    const OBPrintSettingValues& values = shown.mSettings;
    EXPECT_EQ(KeysOf(values), (std::vector<std::string>{
                                  PrintDialog::kCharacterSidesKey, PrintDialog::kRevisionsInColorKey, PrintDialog::kIncludeTitlePageKey,
                                  PrintDialog::kTextInColorKey, PrintDialog::kBackToFrontKey, PrintDialog::kFormatScanKey,
                                  PrintDialog::kCharSidesToTopOfPageKey, PrintDialog::kRevisionsKey, PrintDialog::kSelectedRevisionKey,
                                  PrintDialog::kOddEvenAllPagesKey, PrintDialog::kRevisionSetKey}));
    EXPECT_EQ(values.GetStringArray(PrintDialog::kCharacterSidesKey), (std::vector<std::string>{"MARY", "JOHN"}));
    EXPECT_EQ(values.GetBoolean(PrintDialog::kRevisionsInColorKey), true);
    EXPECT_EQ(values.GetBoolean(PrintDialog::kIncludeTitlePageKey), false);
    EXPECT_EQ(values.GetBoolean(PrintDialog::kBackToFrontKey), true);
    EXPECT_EQ(values.GetBoolean(PrintDialog::kFormatScanKey), false);
    // Offered from the last full revision on; the current set lies before it.
    EXPECT_EQ(values.GetStringArray(PrintDialog::kRevisionsKey), (std::vector<std::string>{"Pink", "Yellow"}));
    EXPECT_EQ(values.GetString(PrintDialog::kSelectedRevisionKey), "Pink");
    EXPECT_EQ(values.GetNumber(PrintDialog::kOddEvenAllPagesKey), 2);
    EXPECT_EQ(values.GetNumber(PrintDialog::kRevisionSetKey), 2);

    EXPECT_EQ(spec.GetPageRangeText(), "2");
    EXPECT_EQ(options.GetCharacterSides(), "MARY");
    EXPECT_TRUE(options.GetPrintBackwards());
    EXPECT_FALSE(OBPreference().Exists("Print Backwards"));
}

TEST_F(OMSPPrintDialogTest, AScriptWithoutRevisionSetsOffersAndSelectsNoneAndGainsNone)
{
    Stored().mRevisionMgr.GetRevisions().clear();
    Stored().mRevisionMgr.SetCurrentRevisionIndex(0);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    Run(spec, std::nullopt);

    const OBPrintSettingValues& values = mResponder.LastAsked().mPrint.mSettings;
    EXPECT_EQ(values.GetStringArray(PrintDialog::kRevisionsKey), std::vector<std::string>{});
    EXPECT_EQ(values.GetString(PrintDialog::kSelectedRevisionKey), "");
    EXPECT_TRUE(Stored().mRevisionMgr.GetRevisions().empty());
}

TEST_F(OMSPPrintDialogTest, AnAcceptedDialogBringsBackThePanelsChoicesAndStoresThem)
{
    OBPrintOptions::SetRunFormatAssistant(true);
    OBPrintSettingValues left;
    left.Set(PrintDialog::kCharacterSideKey, "MARY");
    left.Set(PrintDialog::kSelectedRevisionKey, "Pink");
    left.Set(PrintDialog::kRevisionsInColorKey, true);
    left.Set(PrintDialog::kIncludeTitlePageKey, true);
    left.Set(PrintDialog::kTextInColorKey, true);
    left.Set(PrintDialog::kBackToFrontKey, true);
    left.Set(PrintDialog::kFormatScanKey, false);
    left.Set(PrintDialog::kCharSidesToTopOfPageKey, true);
    left.Set(PrintDialog::kOddEvenAllPagesKey, std::int32_t{1});
    left.Set(PrintDialog::kRevisionSetKey, std::int32_t{3});
    left.Set(PrintDialog::kPagesOrScenesKey, std::int32_t{0});
    left.Set(PrintDialog::kPageRangeOverrideKey, "2-3");
    left.Set(PrintDialog::kSceneRangeOverrideKey, "1");
    OBPrintSpec spec = mDocument->GetPrintSpec();

    EXPECT_TRUE(Run(spec, left));

    EXPECT_EQ(spec.GetPageRangeText(), "2-3");
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());
    OBPrintOptions stored;
    for (const OBPrintOptions* options : {&OBPrintOptions::Get(), &stored}) {
        EXPECT_EQ(options->GetCharacterSides(), "MARY");
        EXPECT_TRUE(options->GetPrintColoredRevisions());
        EXPECT_TRUE(options->GetPrintTitlePage());
        EXPECT_TRUE(options->GetPrintColoredText());
        EXPECT_TRUE(options->GetPrintBackwards());
        EXPECT_EQ(options->GetPrintWhichPages(), OBPrintWhichPages::Odd);
        EXPECT_EQ(options->GetPrintRevisionSet(), OBPrintRevisionPages::Unrevised);
    }
    // Kept for this run only.
    EXPECT_EQ(OBPrintOptions::Get().GetSelectedRevision(), "Pink");
    EXPECT_TRUE(OBPrintOptions::Get().GetCharSidesToTopOfPage());
    EXPECT_FALSE(OBPrintOptions::Get().GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogTest, AbsentKeysKeepTheOptionsButClearTheNamesAndTheRange)
{
    OBPrintOptions& options = OBPrintOptions::Get();
    options.SetPrintTitlePage(true);
    options.SetPrintWhichPages(OBPrintWhichPages::Even);
    options.SetCharacterSides("MARY");
    options.SetSelectedRevision("Blue");
    options.SetSceneRangeOverride(true);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    spec.SetPageRangeText("4");

    EXPECT_TRUE(Run(spec, OBPrintSettingValues{}));

    EXPECT_EQ(spec.GetPageRangeText(), "");
    EXPECT_TRUE(options.GetPrintTitlePage());
    EXPECT_EQ(options.GetPrintWhichPages(), OBPrintWhichPages::Even);
    EXPECT_EQ(options.GetCharacterSides(), "");
    EXPECT_EQ(options.GetSelectedRevision(), "");
    EXPECT_FALSE(options.GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogTest, ValuesOfAnotherTypeReadAsAbsentAndNumbersBeyondTheirChoicesAsTheFirst)
{
    struct Case {
        OBPrintSettingValues::Value pages;
        OBPrintSettingValues::Value revisions;
        OBPrintWhichPages wantPages;
        OBPrintRevisionPages wantRevisions;
    };
    const Case cases[] = {
        {std::int32_t{3}, std::int32_t{4}, OBPrintWhichPages::All, OBPrintRevisionPages::All},
        {std::int32_t{-1}, std::int32_t{-7}, OBPrintWhichPages::All, OBPrintRevisionPages::All},
        {std::int32_t{2}, std::int32_t{1}, OBPrintWhichPages::Even, OBPrintRevisionPages::OneSet},
        {std::string("2"), true, OBPrintWhichPages::Odd, OBPrintRevisionPages::Revised},
    };
    for (const Case& test : cases) {
        OBPrintOptions& options = OBPrintOptions::Get();
        options.SetPrintWhichPages(OBPrintWhichPages::Odd);
        options.SetPrintRevisionSet(OBPrintRevisionPages::Revised);
        options.SetPrintBackwards(true);
        OBPrintSettingValues left;
        left.Set(PrintDialog::kOddEvenAllPagesKey, test.pages);
        left.Set(PrintDialog::kRevisionSetKey, test.revisions);
        left.Set(PrintDialog::kBackToFrontKey, std::int32_t{0});
        left.Set(PrintDialog::kCharacterSideKey, true);
        left.Set(PrintDialog::kPagesOrScenesKey, "1");
        left.Set(PrintDialog::kPageRangeOverrideKey, "5");
        OBPrintSpec spec = mDocument->GetPrintSpec();

        Run(spec, left);

        EXPECT_EQ(options.GetPrintWhichPages(), test.wantPages);
        EXPECT_EQ(options.GetPrintRevisionSet(), test.wantRevisions);
        EXPECT_TRUE(options.GetPrintBackwards());
        EXPECT_EQ(options.GetCharacterSides(), "");
        EXPECT_EQ(spec.GetPageRangeText(), "5");
    }
}

TEST_F(OMSPPrintDialogTest, AScenesRangeBecomesTheirPagesAndWithoutOneNothingIsChosen)
{
    WriteScenes();
    NumberScenes({"1", "2", "3"});
    OBPrintSettingValues left;
    left.Set(PrintDialog::kPagesOrScenesKey, std::int32_t{1});
    left.Set(PrintDialog::kPageRangeOverrideKey, "1");
    left.Set(PrintDialog::kSceneRangeOverrideKey, "3");
    OBPrintSpec spec = mDocument->GetPrintSpec();

    Run(spec, left);
    EXPECT_EQ(spec.GetPageRangeText(), PagesOf({2}));
    EXPECT_TRUE(OBPrintOptions::Get().GetSceneRangeOverride());

    left.Remove(PrintDialog::kSceneRangeOverrideKey);
    Run(spec, left);
    EXPECT_EQ(spec.GetPageRangeText(), "");
    EXPECT_FALSE(OBPrintOptions::Get().GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogTest, ASceneRangeGivesThePagesOfTheScenesItNames)
{
    WriteScenes();
    struct Case {
        std::vector<std::string> numbers;
        std::string range;
        std::set<int> scenes;
    };
    const std::vector<std::string> numbered = {"1", "2", "3", "4", "5", "6"};
    const Case cases[] = {
        {numbered, "1 , 3-5", {0, 2, 3, 4}},
        {numbered, "5-3", {2, 3, 4}},
        {numbered, "3-", {2}},
        {numbered, "-3", {2}},
        {numbered, ", ,3,", {2}},
        {numbered, "2-4-6", {1, 2, 3, 4, 5}},
        {numbered, "", {}},
        {numbered, "-", {}},
        {numbered, "99", {}},
        // Unnumbered scenes go by their place.
        {numbered, "7-8", {6, 7}},
        {{"1", "2", "", "4"}, "3", {2}},
        // The third scene's place is the first's number.
        {{"3", "2", "", "4"}, "3", {0}},
        {{}, "2-4", {1, 2, 3}},
        // One end found: that scene alone, whether it has a number or not.
        {{}, "3-99", {2}},
        {numbered, "99-3", {2}},
        // The scenes without a label that a range spans, and no others.
        {{"1", "", "5", "2", "", "3"}, "1-5", {0, 1, 2}},
    };
    for (const Case& test : cases) {
        NumberScenes(test.numbers);
        EXPECT_EQ(PrintDialog::SceneRangeToPageRange(test.range, mDocument->GetScript()), PagesOf(test.scenes))
            << '"' << test.range << '"';
    }
}

TEST_F(OMSPPrintDialogTest, PageLabelsJoinInStringOrder)
{
    WriteScenes();
    ASSERT_GE(mDocument->GetSPText()->PageCount(true), 10);
    const std::string pages = PrintDialog::SceneRangeToPageRange("1-12", mDocument->GetScript());
    EXPECT_EQ(pages.substr(0, 7), "1,10,11");
    EXPECT_EQ(pages.back(), '9');
}

TEST_F(OMSPPrintDialogTest, TheFactoryGivesScriptsThisDialogAndOtherDocumentsTheSystemsOwn)
{
    OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&PrintDialog::MakeFor);
    OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&PrintDialog::MakeFor);
    FakePlatformDocument platform;
    OBRTDocument text(&platform);

    EXPECT_TRUE(dynamic_cast<PrintDialog*>(OBCommonDialogFactory::Get().CreatePrintDialog(*mDocument).get()));
    const std::unique_ptr<OBPrintDialog> generic = OBCommonDialogFactory::Get().CreatePrintDialog(text);
    EXPECT_FALSE(dynamic_cast<PrintDialog*>(generic.get()));
    EXPECT_TRUE(dynamic_cast<OMGenericPrintDialog*>(generic.get()));
}

// A script window of the program, printing through Qt's own print dialog into a file.
class OMSPPrintDialogProgramTest : public PrintOptionsFixture {
protected:
    void SetUp() override
    {
        PrintOptionsFixture::SetUp();
        OBPrintOptions::SetRunFormatAssistant(false);
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        OMSinglePanelWindow::RegisterClasses();
        OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&PrintDialog::MakeFor);
        mDocument = OMSPDocument::Make(&mApp, {});
        OBScript& script = Script().GetScript();
        ScriptParagraphList paragraphs;
        // A short scene between two of several pages each.
        for (const int lines : {60, 3, 60}) {
            paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(paragraphs.size())});
            for (int line = 0; line < lines; ++line)
                paragraphs.push_back({OBElement::kAction, "Mary waits by the stove for the kettle."});
        }
        paragraphs.push_back({OBElement::kAction, "The night ends."});
        SetScriptParagraphs(script, paragraphs);
        script.UpdateSceneListNow();
        Printing::PrintRecord& record = dynamic_cast<OMPrintSpec&>(*Script().GetPrintSpec().GetImp()).GetPrintRecord();
        Printing::PrintSettings settings = record.GetPrintSettings();
        settings.outputFile = mPdf.toStdString();
        record.SetPrintSettings(settings);
    }
    void TearDown() override
    {
        for (OBDocument* document : OBDocument::GetDocumentList())
            document->Close();
        RunLoop::Instance().RunUntilIdle();
        PrintOptionsFixture::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument->GetSPDocument(); }
    // The panel's part: what it is shown, and the values it leaves.
    void WhenPrintDialogShows(std::function<void(QPrintDialog&, QVariantMap&)> act)
    {
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            QVariantMap values = dialog->property("com.ombrel.print.settings").toMap();
            act(*dialog, values);
            dialog->setProperty("com.ombrel.print.settings", values);
        });
    }

    QTemporaryDir mFolder;
    const QString mPdf = mFolder.filePath("Printed.pdf");
    std::unique_ptr<QtUserInteraction> mUser = std::make_unique<QtUserInteraction>();
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMSPPrintDialogProgramTest, PrintShowsTheScriptsSettingsAndPrintsOnlyTheScenesThePanelChose)
{
    WhenPrintDialogShows([](QPrintDialog& dialog, QVariantMap& values) {
        EXPECT_EQ(dialog.property("com.ombrel.print.documenttype").toString(), PrintDialog::kScreenplayDocumentType);
        EXPECT_EQ(values[PrintDialog::kFormatScanKey], QVariant(false));
        values[PrintDialog::kPagesOrScenesKey] = 1;
        values[PrintDialog::kSceneRangeOverrideKey] = "2";
        values[PrintDialog::kBackToFrontKey] = true;
        dialog.accept();
    });
    mDocument->ObeyCommand(kCmdPrint, nullptr);

    const std::vector<std::string> pages = Script().GetScript().GetScene(1).PageLabels();
    ASSERT_EQ(PdfPageCount(mPdf), static_cast<int>(pages.size())) << mPdf.toStdString();
    const QString printed = PdfPages(mPdf).join("");
    EXPECT_TRUE(printed.contains("HOUSE 61"));
    EXPECT_FALSE(printed.contains("HOUSE 0"));
    EXPECT_FALSE(printed.contains("The night ends."));
    EXPECT_TRUE(OBPrintOptions::Get().GetPrintBackwards());
    EXPECT_TRUE(OBPrintOptions::Get().GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogProgramTest, ACancelledPrintDialogPrintsNothingAndKeepsTheOptions)
{
    WhenPrintDialogShows([](QPrintDialog& dialog, QVariantMap& values) {
        values[PrintDialog::kBackToFrontKey] = true;
        dialog.reject();
    });
    mDocument->ObeyCommand(kCmdPrint, nullptr);

    EXPECT_FALSE(QFile::exists(mPdf));
    EXPECT_FALSE(OBPrintOptions::Get().GetPrintBackwards());
}

} // namespace
