/*
 * Checks the print dialog for scripts from both sides: the values it offers the user, and what the
 * values coming back do to the print options, the page range and the preferences. The first group
 * runs the dialog on a document without a window, with the user's answer queued beforehand. The
 * second group opens a script window, lets Qt's own print dialog appear, works its panel from a
 * timer and reads the printed PDF. The print options are one shared object, so the common fixture
 * clears them around each test. Expected pages of a scene come from the scene's own page labels,
 * not from fixed numbers, so they follow the layout.
 */
#include "Macintosh/printing/OMSPPrintDialog.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/questions/OMOmbrelCommonDialogFactory.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/qt-hosts/QtUserInteraction.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/URegistrar.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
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
namespace Keys = OBScriptPrintSettingKeys;

// Enough scenes for page labels of two digits, which the test of the labels' order needs.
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
        // In reverse of SetUp: the options are cleared while the memory preferences are still
        // installed.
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
        // Set ahead of the base SetUp, so that the hooks are already named when the engine's
        // fixture starts.
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        PrintOptionsFixture::SetUp();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        // A copy of the record's settings from before the test. TearDown puts it back, and does so
        // before the document goes, since Record() reaches the record through the document.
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
        // Goes through the print spec to the Macintosh implementation behind it; the cast throws
        // if that is of another kind.
        return dynamic_cast<OMPrintSpec&>(*mDocument->GetPrintSpec().GetImp()).GetPrintRecord();
    }
    // The document's live data, not a copy: tests change revisions, scene numbers and smart type
    // names through it.
    OBSPTextData::Stored& Stored() const { return mDocument->GetSPText()->Data().Data(); }

    // Runs the dialog over the print record; the user leaves it with these values, or cancels when there are none.
    bool Run(OBPrintSpec& spec, const std::optional<OBPrintSettingValues>& left)
    {
        OBAnswer answer;
        // No value at all means Cancel, while an empty set of values means OK with every key
        // absent. The two have different results, so keep them apart.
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
        // The scene list is brought up to date before scenes are counted or asked for their pages.
        mDocument->GetScript().UpdateSceneListNow();
    }
    // Scene i takes numbers[i]; the scenes after the list have none.
    void NumberScenes(const std::vector<std::string>& numbers)
    {
        OBScript& script = mDocument->GetScript();
        for (int index = 0; index < script.GetSceneCount(); ++index) {
            // An empty number is written for the scenes past the list's end, which also wipes what
            // an earlier call gave them. One document can so serve many cases.
            const std::string number = index < static_cast<int>(numbers.size()) ? numbers[index] : "";
            Stored().mSceneNumberMgr.SetSceneNumberAt(number, OBTextPosition(script.GetSceneStart(index)));
        }
    }
    std::string PagesOf(const std::set<int>& scenes) const
    {
        // The set drops a label that two scenes share and sorts the rest as strings, so "10" comes
        // before "2". The scene indexes passed in count from 0.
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
    // Every speaker, listed for smart type or not, and nobody who never speaks.
    Stored().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("GHOST")};
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kCharacter, "MARY"},
                                                 {OBElement::kDialogue, "Tea?"},
                                                 {OBElement::kCharacter, "JOHN (O.S.)"},
                                                 {OBElement::kDialogue, "Please."},
                                                 {OBElement::kCharacter, "MARY"},
                                                 {OBElement::kDialogue, "Milk?"}});
    // Pink, at index 1, is the last full revision, so Blue drops out of the list. Blue is also the
    // current set, at index 0, and since it is not offered, Pink is selected instead.
    Stored().mRevisionMgr.GetRevisions() = {RevisionSet("Blue", false), RevisionSet("Pink", true),
                                            RevisionSet("Yellow", false)};
    Stored().mRevisionMgr.SetCurrentRevisionIndex(0);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    spec.SetPageRangeText("2");

    EXPECT_FALSE(Run(spec, std::nullopt));

    const OBPrintChoice& shown = mResponder.LastAsked().mPrint;
    EXPECT_EQ(shown.mDocumentType, "com.ombrel.print.documenttype.screenplay");
    const OBPrintSettingValues& values = shown.mSettings;
    // The whole list is compared, so an added key, a missing one or a changed order fails here.
    EXPECT_EQ(KeysOf(values), (std::vector<std::string>{
                                  Keys::kCharacterSidesKey, Keys::kRevisionsInColorKey, Keys::kIncludeTitlePageKey,
                                  Keys::kTextInColorKey, Keys::kBackToFrontKey, Keys::kFormatScanKey,
                                  Keys::kCharSidesToTopOfPageKey, Keys::kRevisionsKey, Keys::kSelectedRevisionKey,
                                  Keys::kOddEvenAllPagesKey, Keys::kRevisionSetKey}));
    EXPECT_EQ(values.GetStringArray(Keys::kCharacterSidesKey), (std::vector<std::string>{"MARY", "JOHN"}));
    EXPECT_EQ(values.GetBoolean(Keys::kRevisionsInColorKey), true);
    EXPECT_EQ(values.GetBoolean(Keys::kIncludeTitlePageKey), false);
    EXPECT_EQ(values.GetBoolean(Keys::kBackToFrontKey), true);
    EXPECT_EQ(values.GetBoolean(Keys::kFormatScanKey), false);
    // Offered from the last full revision on; the current set lies before it.
    EXPECT_EQ(values.GetStringArray(Keys::kRevisionsKey), (std::vector<std::string>{"Pink", "Yellow"}));
    EXPECT_EQ(values.GetString(Keys::kSelectedRevisionKey), "Pink");
    // 2 stands for the even pages, and in the line below 2 stands for the revised pages.
    EXPECT_EQ(values.GetNumber(Keys::kOddEvenAllPagesKey), 2);
    EXPECT_EQ(values.GetNumber(Keys::kRevisionSetKey), 2);

    // From here on, what a cancelled dialog must leave alone: the range, the shared options and
    // the preferences, where nothing may have been written.
    EXPECT_EQ(spec.GetPageRangeText(), "2");
    EXPECT_EQ(options.GetCharacterSides(), "MARY");
    EXPECT_TRUE(options.GetPrintBackwards());
    EXPECT_FALSE(OBPreference().Exists("Print Backwards"));
}

TEST_F(OMSPPrintDialogTest, AScriptWithoutRevisionSetsOffersAndSelectsNoneAndGainsNone)
{
    Stored().mRevisionMgr.GetRevisions().clear();
    // The current index is 0 although there is no set at 0. The dialog has to cope with that and
    // must not add a set to make the index fit.
    Stored().mRevisionMgr.SetCurrentRevisionIndex(0);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    Run(spec, std::nullopt);

    const OBPrintSettingValues& values = mResponder.LastAsked().mPrint.mSettings;
    EXPECT_EQ(values.GetStringArray(Keys::kRevisionsKey), std::vector<std::string>{});
    EXPECT_EQ(values.GetString(Keys::kSelectedRevisionKey), "");
    EXPECT_TRUE(Stored().mRevisionMgr.GetRevisions().empty());
}

TEST_F(OMSPPrintDialogTest, AnAcceptedDialogBringsBackThePanelsChoicesAndStoresThem)
{
    // Turned on first, so that the false coming back from the panel makes a visible difference.
    OBPrintOptions::SetRunFormatAssistant(true);
    OBPrintSettingValues left;
    // One name comes back under this key, while the list of names went out under a different one,
    // kCharacterSidesKey.
    left.Set(Keys::kCharacterSideKey, "MARY");
    left.Set(Keys::kSelectedRevisionKey, "Pink");
    left.Set(Keys::kRevisionsInColorKey, true);
    left.Set(Keys::kIncludeTitlePageKey, true);
    left.Set(Keys::kTextInColorKey, true);
    left.Set(Keys::kBackToFrontKey, true);
    left.Set(Keys::kFormatScanKey, false);
    left.Set(Keys::kCharSidesToTopOfPageKey, true);
    // 1 stands for the odd pages, and the 3 below for the unrevised ones.
    left.Set(Keys::kOddEvenAllPagesKey, std::int32_t{1});
    left.Set(Keys::kRevisionSetKey, std::int32_t{3});
    // 0 chooses pages: the range "2-3" is used and the scene range "1" is passed over, which is
    // why the override is off at the end.
    left.Set(Keys::kPagesOrScenesKey, std::int32_t{0});
    left.Set(Keys::kPageRangeOverrideKey, "2-3");
    left.Set(Keys::kSceneRangeOverrideKey, "1");
    OBPrintSpec spec = mDocument->GetPrintSpec();

    EXPECT_TRUE(Run(spec, left));

    EXPECT_EQ(spec.GetPageRangeText(), "2-3");
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());
    // A second options object shows what was stored in the preferences. The loop holds it to the
    // same values as the shared one, so a choice that was taken up but not saved fails.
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
    // None of these is a cleared value, so the checks can tell an option that was kept from one
    // that was reset.
    options.SetPrintTitlePage(true);
    options.SetPrintWhichPages(OBPrintWhichPages::Even);
    options.SetCharacterSides("MARY");
    options.SetSelectedRevision("Blue");
    options.SetSceneRangeOverride(true);
    OBPrintSpec spec = mDocument->GetPrintSpec();
    spec.SetPageRangeText("4");

    // The user pressed OK but no key came back. Title page and odd/even stay as they were; the
    // character, the revision, the page range and the scene override are emptied.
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
    // The choices run from 0 to 2 for pages and from 0 to 3 for revisions. So 3 and 4 lie just
    // past the end and, like negative numbers, give All. In the last row a string and a boolean
    // stand where numbers belong, so the earlier Odd and Revised remain.
    const Case cases[] = {
        {std::int32_t{3}, std::int32_t{4}, OBPrintWhichPages::All, OBPrintRevisionPages::All},
        {std::int32_t{-1}, std::int32_t{-7}, OBPrintWhichPages::All, OBPrintRevisionPages::All},
        {std::int32_t{2}, std::int32_t{1}, OBPrintWhichPages::Even, OBPrintRevisionPages::OneSet},
        {std::string("2"), true, OBPrintWhichPages::Odd, OBPrintRevisionPages::Revised},
    };
    for (const Case& test : cases) {
        OBPrintOptions& options = OBPrintOptions::Get();
        // Set to something other than All, so that a value kept can be told from one that fell
        // back to the first choice.
        options.SetPrintWhichPages(OBPrintWhichPages::Odd);
        options.SetPrintRevisionSet(OBPrintRevisionPages::Revised);
        options.SetPrintBackwards(true);
        OBPrintSettingValues left;
        left.Set(Keys::kOddEvenAllPagesKey, test.pages);
        left.Set(Keys::kRevisionSetKey, test.revisions);
        // A number is no boolean: the 0 counts as absent and printing backwards stays on.
        left.Set(Keys::kBackToFrontKey, std::int32_t{0});
        // A boolean is no name: it counts as absent, and an absent name clears the option.
        left.Set(Keys::kCharacterSideKey, true);
        // The string "1" is not the number 1 that chooses scenes, so the page range "5" below is
        // the one used.
        left.Set(Keys::kPagesOrScenesKey, "1");
        left.Set(Keys::kPageRangeOverrideKey, "5");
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
    // Only the first three scenes get numbers; scene "3" is the one at index 2.
    NumberScenes({"1", "2", "3"});
    OBPrintSettingValues left;
    left.Set(Keys::kPagesOrScenesKey, std::int32_t{1});
    // Ignored, since the 1 above chooses scenes.
    left.Set(Keys::kPageRangeOverrideKey, "1");
    left.Set(Keys::kSceneRangeOverrideKey, "3");
    OBPrintSpec spec = mDocument->GetPrintSpec();

    Run(spec, left);
    EXPECT_EQ(spec.GetPageRangeText(), PagesOf({2}));
    EXPECT_TRUE(OBPrintOptions::Get().GetSceneRangeOverride());

    // Scenes are still chosen but no range is given. The page range "1" does not step in: the text
    // comes out empty and the override goes off.
    left.Remove(Keys::kSceneRangeOverrideKey);
    Run(spec, left);
    EXPECT_EQ(spec.GetPageRangeText(), "");
    EXPECT_FALSE(OBPrintOptions::Get().GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogTest, ASceneRangeGivesThePagesOfTheScenesItNames)
{
    WriteScenes();
    // The numbers to give the scenes, the range as typed, and the indexes, counted from 0, of the
    // scenes whose pages are expected.
    struct Case {
        std::vector<std::string> numbers;
        std::string range;
        std::set<int> scenes;
    };
    // Six of the twelve scenes have numbers here; the other six are empty and can be named by
    // their place.
    const std::vector<std::string> numbered = {"1", "2", "3", "4", "5", "6"};
    // Blanks and empty entries are skipped. "5-3" means the same as "3-5", "3-" and "-3" mean
    // scene 3 alone, and "2-4-6" runs from its first number to its last. A number is looked for
    // among the scene numbers first and then as the place of an unnumbered scene. A range follows
    // the script's order, not the numbers' values: in the last case "1-5" stops at index 2, so the
    // scenes numbered 2 and 3 further on stay out.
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
        // Numbers are rewritten for each case, so no case depends on the one before it.
        NumberScenes(test.numbers);
        EXPECT_EQ(PrintDialog::SceneRangeToPageRange(test.range, mDocument->GetScript()), PagesOf(test.scenes))
            << '"' << test.range << '"';
    }
}

TEST_F(OMSPPrintDialogTest, PageLabelsJoinInStringOrder)
{
    WriteScenes();
    // Without a label of two digits, string order and number order would look the same.
    ASSERT_GE(mDocument->GetSPText()->PageCount(true), 10);
    const std::string pages = PrintDialog::SceneRangeToPageRange("1-12", mDocument->GetScript());
    // As strings, "10" and "11" come between "1" and "2", and "9" comes last.
    EXPECT_EQ(pages.substr(0, 7), "1,10,11");
    EXPECT_EQ(pages.back(), '9');
}

TEST_F(OMSPPrintDialogTest, TheFactoryGivesScriptsThisDialogAndOtherDocumentsTheSystemsOwn)
{
    OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&PrintDialog::MakeFor);
    // The same maker is added twice on purpose of the check: scripts must still get this dialog
    // and other documents the generic one.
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
        // The classes are registered before the document is made, so that its window can create
        // panes of these classes from their IDs. The dialog maker is added beforehand too.
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        OMSinglePanelWindow::RegisterClasses();
        OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&PrintDialog::MakeFor);
        mDocument = OMSPDocument::Make(&mApp, {});
        OBScript& script = Script().GetScript();
        ScriptParagraphList paragraphs;
        // A short scene between two of several pages each.
        for (const int lines : {60, 40, 60}) {
            // The heading takes the number of paragraphs written so far: 0 for the first scene, 61
            // for the second (a heading and 60 lines), 102 for the third (61 and another 41). The
            // tests look for "HOUSE 0" and "HOUSE 61".
            paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(paragraphs.size())});
            for (int line = 0; line < lines; ++line)
                paragraphs.push_back({OBElement::kAction, "Mary waits by the stove for the kettle."});
        }
        // Closes the third scene and marks the script's end, so a test can tell whether printing
        // ran on that far.
        paragraphs.push_back({OBElement::kAction, "The night ends."});
        SetScriptParagraphs(script, paragraphs);
        script.UpdateSceneListNow();
        Printing::PrintRecord& record = dynamic_cast<OMPrintSpec&>(*Script().GetPrintSpec().GetImp()).GetPrintRecord();
        // The settings are changed in a copy and handed back. With an output file in the record,
        // the print goes to that file.
        Printing::PrintSettings settings = record.GetPrintSettings();
        settings.outputFile = mPdf.toStdString();
        record.SetPrintSettings(settings);
    }
    void TearDown() override
    {
        for (OBDocument* document : OBDocument::GetDocumentList())
            document->Close();
        // Lets the closing finish before the preferences and the engine are taken down.
        RunLoop::Instance().RunUntilIdle();
        PrintOptionsFixture::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument->GetSPDocument(); }
    // The user's part in the dialog's "Ombrel" tab, the script options panel of the build's plug-in.
    void WhenPrintDialogShows(std::function<void(QPrintDialog&, QWidget&)> act)
    {
        // Call this before the print command: the command does not return while the dialog is up,
        // so the step has to run from the dialog's own event loop. The function is moved into the
        // timer's lambda because the argument is gone by then.
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            QList<QWidget*> panels;
            for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
                for (int tab = 0; tab < tabs->count(); ++tab)
                    if (tabs->tabText(tab) == "Ombrel")
                        panels << tabs->widget(tab);
            // Exactly one such tab is expected. Otherwise the dialog is dismissed before the
            // failure is reported, as the print command would else wait for ever.
            if (panels.size() != 1) {
                dialog->reject();
                FAIL() << "the dialog has " << panels.size() << " tabs \"Ombrel\"";
            }
            act(*dialog, *panels.front());
        });
    }

    QTemporaryDir mFolder;
    // Built from mFolder, so it must stay below it.
    const QString mPdf = mFolder.filePath("Printed.pdf");
    // Here questions reach real Qt dialogs, unlike in the tests above, where a responder answers
    // them.
    std::unique_ptr<QtUserInteraction> mUser = std::make_unique<QtUserInteraction>();
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMSPPrintDialogProgramTest, ThePanelsScenesPrintBackToFront)
{
    WhenPrintDialogShows([](QPrintDialog& dialog, QWidget& panel) {
        EXPECT_FALSE(panel.findChild<QCheckBox*>("formatScan")->isChecked());
        // The scenes have no numbers, so 2 means the second by place, index 1. Typing the range is
        // enough to choose scenes; nothing else is clicked for it.
        QTest::keyClicks(panel.findChild<QLineEdit*>("customSceneRange"), "2");
        panel.findChild<QCheckBox*>("backToFront")->click();
        dialog.accept();
    });
    mDocument->ObeyCommand(kCmdPrint, nullptr);

    const std::vector<std::string> pages = Script().GetScript().GetScene(1).PageLabels();
    // With a single page, front and back would be the same and the order could not be seen.
    ASSERT_GE(pages.size(), 2u);
    const QStringList printed = PdfPages(mPdf);
    ASSERT_EQ(printed.size(), static_cast<int>(pages.size())) << mPdf.toStdString();
    // The scene's heading is on its first page, which comes out last.
    EXPECT_TRUE(printed.back().contains("HOUSE 61"));
    EXPECT_FALSE(printed.front().contains("HOUSE 61"));
    // The first scene's heading and the script's last line stay out. The third scene's heading is
    // not looked for, because it can share a page with the end of the second scene.
    EXPECT_FALSE(printed.join("").contains("HOUSE 0"));
    EXPECT_FALSE(printed.join("").contains("The night ends."));
    EXPECT_TRUE(OBPrintOptions::Get().GetPrintBackwards());
    EXPECT_TRUE(OBPrintOptions::Get().GetSceneRangeOverride());
}

TEST_F(OMSPPrintDialogProgramTest, ACancelledPrintDialogPrintsNothingAndKeepsTheOptions)
{
    WhenPrintDialogShows([](QPrintDialog& dialog, QWidget& panel) {
        QTest::keyClicks(panel.findChild<QLineEdit*>("customSceneRange"), "2");
        panel.findChild<QCheckBox*>("backToFront")->click();
        // The panel is changed in three places before it is dismissed, so each of them could leak
        // into the options.
        panel.findChild<QCheckBox*>("titlePage")->click();
        dialog.reject();
    });
    mDocument->ObeyCommand(kCmdPrint, nullptr);

    EXPECT_FALSE(QFile::exists(mPdf));
    EXPECT_FALSE(OBPrintOptions::Get().GetPrintBackwards());
    EXPECT_FALSE(OBPrintOptions::Get().GetSceneRangeOverride());
    // Remembered before the preferences are read over the shared options. The same value
    // afterwards shows that the click on the title page box was not stored either.
    const bool titlePage = OBPrintOptions::Get().GetPrintTitlePage();
    OBPrintOptions::Get().ReadFromPreferences();
    EXPECT_FALSE(OBPrintOptions::Get().GetPrintBackwards());
    EXPECT_EQ(OBPrintOptions::Get().GetPrintTitlePage(), titlePage);
}

} // namespace
