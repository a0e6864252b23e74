/*
 * Checks script documents in the running program: opening older binary files and saving them in
 * the new format, comparing two scripts, and turning the page. Test files are written by the
 * program itself into a temporary folder, then opened through the application as a user's files
 * would be. Dialog answers are queued in the order the questions will come, before the action that
 * asks them. Preferences live in a store made afresh for each test's fixture, and it has to be in
 * place before the program starts.
 */
#include "tests/support/TestPaths.h"
#include "Macintosh/documents/OMSPDocument.h"

#include "Common/file-formats/OBOBRFormat.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/WindowMenuItem.h"

#include <QAction>

#include <filesystem>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// The using lines make the two start-up steps public, so that the fixture can run them one at a
// time.
class ProgramApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

// The program as it starts, with its new script in front.
class OMSPDocumentProgramTest : public testing::Test {
protected:
    OMSPDocumentProgramTest()
    {
        // Replaces whatever preferences store an earlier test left. The new one is not kept in a
        // variable: it is reached through Instance(), and the destructor deletes it that way. This
        // comes before the program is initialized, so that start-up already reads from the new
        // store.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
    }
    ~OMSPDocumentProgramTest() override
    {
        CloseAll();
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
        // Comes last, after the documents have closed and the queued work has run, since either
        // may still look up a preference.
        delete OBPreferencesFactory::Instance();
    }

    static void CloseAll()
    {
        // A copy, as each document that closes drops out of the program's list.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
    }
    // Keeps the order of the document list, in which a new document comes last. Tests rely on this
    // when they take the back as the one just made.
    static std::vector<OMSPDocument*> Scripts()
    {
        std::vector<OMSPDocument*> scripts;
        for (OBDocument* document : OBDocument::GetDocumentList())
            if (auto* script = dynamic_cast<OMSPDocument*>(document->GetPlatformDocument()))
                scripts.push_back(script);
        return scripts;
    }
    // A script holding the text, written in the form the name's extension gives.
    std::string WriteScript(const std::string& name, const std::string& text)
    {
        // The document serves only for the writing and is closed again at once, so it does not
        // count among the scripts a test finds open afterwards.
        auto* document = OMSPDocument::Make(&mApp, {});
        document->GetSPDocument()->GetSPText()->InsertText(text, OBRangeSpec(0), 0, false);
        // The folder's path already ends in a slash, so the name is simply appended.
        const std::string path = mFolder.Path() + name;
        document->WriteSafely(OBFileSpec(path));
        document->DoClose();
        return path;
    }
    void Open(const std::string& path)
    {
        mApp.OpenDocumentSpec(OBFileSpec(path));
        mApp.RunUntilIdle();
    }
    // The only script, opened from a binary file with its notice answered; null when it did not open.
    OMSPDocument* OpenOlderFormat(const std::string& path)
    {
        // Queued before the file is opened, because the notice comes up while it opens.
        mUser.Then(Kind::Alert, OBAnswer::kOK);
        Open(path);
        return Scripts().size() == 1 ? Scripts().front() : nullptr;
    }
    // The item of the document window's File menu, its state brought up to date as when the menu opens.
    static QAction* FileItem(const OMDocument& document, const QString& text)
    {
        return WindowMenuItem(GetWindowWidget(document.GetOMWindow()->GetMacWindow()), "File", text);
    }
    // Gives nothing for a key that was never stored. A comparison with true or false therefore
    // also checks that the key exists.
    static std::optional<bool> Stored(const std::string& key)
    {
        if (!OBPreference().Exists(key))
            return std::nullopt;
        bool value = true;
        OBPreference().GetBool(key, value);
        return value;
    }

    TemporaryFolder mFolder;
    ScriptedResponder mUser;
    ProgramApp mApp;
};

TEST_F(OMSPDocumentProgramTest, OpeningABinaryScriptTellsOfItsOlderFormatUntilTheBoxIsTicked)
{
    // The key is built from the format's description, so each file format has its own notice to
    // switch off.
    const std::string key = "Show Import To " + OBOBRFormat().GetDescription();
    const std::string binary = WriteScript("Pilot.obr", "INT. HOUSE - DAY");
    OBAnswer shown;
    shown.mChoice = OBAnswer::kOK;
    mUser.Then(Kind::Alert, shown);
    Open(binary);
    EXPECT_EQ(mUser.LastAsked().mMessage,
              "The document \"Pilot.obr\" is in an older file format (.obr). Saving will create a file in the new "
              "format (.obx). The original file will not be deleted.\r\rTo be compatible with versions 5-7, choose "
              "\"Save As...\" and select \"Ombrel 5-7 Document (.obr).\"");
    EXPECT_FALSE(mUser.LastAsked().mCheckBoxText.empty());
    // Answering with the box unticked stores true: the notice is to come again.
    EXPECT_EQ(Stored(key), true);
    // Still one script: the empty one from start-up has given way to the opened file.
    ASSERT_EQ(Scripts().size(), 1u);

    CloseAll();
    shown.mChecked = true;
    mUser.Then(Kind::Alert, shown);
    Open(binary);
    EXPECT_EQ(Stored(key), false);

    CloseAll();
    // No answer is queued for these two files, as neither should ask anything: the box was ticked
    // for the binary format, and the second file is in the new one. Both stay open, hence two
    // scripts.
    Open(binary);
    Open(WriteScript("Pilot.obx", "INT. HOUSE - DAY"));
    EXPECT_EQ(Scripts().size(), 2u);
}

TEST_F(OMSPDocumentProgramTest, SavingAnOlderFormatScriptWritesTheNewFormatBesideItAndLeavesItAsItWas)
{
    const std::string older = WriteScript("Pilot.obr", "INT. HOUSE - DAY");
    const std::string bytes = TemporaryFolder::Read(older);
    OMSPDocument* opened = OpenOlderFormat(older);
    ASSERT_TRUE(opened);
    OMSPDocument& script = *opened;
    // The first round moves the script from the .obr to a new .obx. The second saves over that
    // .obx, which is now the script's own file, so no question is expected in either.
    for (const char* words : {" AGAIN", " AND AGAIN"}) {
        script.GetSPDocument()->GetSPText()->InsertText(words, OBRangeSpec(0), 0, false);
        // The change goes straight into the text, so the document is marked as modified by hand.
        script.SetModified(true);
        ASSERT_TRUE(script.ObeyCommand(kCmdSave, nullptr));
        EXPECT_EQ(TemporaryFolder::Read(older), bytes) << words;
        const std::string obx = mFolder.Path() + "Pilot.obx";
        EXPECT_TRUE(OBXMLDocument::IsScriptFile(OBFileSpec(obx))) << words;
        // Each round inserts at the very start, so after the second the file begins with " AND
        // AGAIN AGAIN". Finding the longer words shows that the file was written again and is not
        // the one from the first round.
        EXPECT_NE(TemporaryFolder::Read(obx).find(words), std::string::npos) << words;
        EXPECT_EQ(script.GetName(), "Pilot.obx");
        EXPECT_FALSE(script.IsModified());
    }
}

// A script of the earliest binary generation opens on the same road as a binary one and saves in the new format.
TEST_F(OMSPDocumentProgramTest, AScriptOfTheEarliestGenerationOpensAndSavesInTheNewFormat)
{
    const std::string older = mFolder.Path() + "First Draft.obr";
    // Works on a copy, since saving writes the new file beside the one that was opened and would
    // otherwise put it in the test data folder.
    std::filesystem::copy_file(TestPaths::DataFolder() + "/older-binary/Script.obr", older);
    OMSPDocument* opened = OpenOlderFormat(older);
    ASSERT_TRUE(opened);
    EXPECT_NE(mUser.LastAsked().mMessage.find("\"First Draft.obr\" is in an older file format"), std::string::npos);
    OBSPText& text = *opened->GetSPDocument()->GetSPText();
    // Three paragraphs parted by returns: the scene heading, the character and the speech.
    EXPECT_EQ(text.GetText(OBRangeSpec(0, text.TextLength()), false, false), "INT. KITCHEN - NIGHT\rBOB\rHello.");
    // Nothing was edited; the mark alone gives the save something to do.
    opened->SetModified(true);
    ASSERT_TRUE(opened->ObeyCommand(kCmdSave, nullptr));
    EXPECT_TRUE(OBXMLDocument::IsScriptFile(OBFileSpec(mFolder.Path() + "First Draft.obx")));
    EXPECT_EQ(opened->GetName(), "First Draft.obx");
}

TEST_F(OMSPDocumentProgramTest, SavingAnOlderFormatScriptAsksBeforeTakingTheNameOfAnotherFile)
{
    const std::string older = WriteScript("Pilot.obr", "INT. HOUSE - DAY");
    const std::string other = WriteScript("Pilot.obx", "EXT. BARN - NIGHT");
    const std::string otherBytes = TemporaryFolder::Read(other);
    OMSPDocument* opened = OpenOlderFormat(older);
    ASSERT_TRUE(opened);
    OMSPDocument& script = *opened;
    script.SetModified(true);

    // The name the save would use, Pilot.obx, belongs to a different script, so the plain Save
    // turns into a Save As question. Cancelling it must leave that file's bytes alone and the
    // script still modified.
    mUser.Then(Kind::SaveAs, OBAnswer::kCancel);
    script.ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(mUser.LastAsked().mText, "Pilot.obx");
    // The question's folder comes without a closing slash and the fixture's path has one, so it is
    // added for the comparison.
    EXPECT_EQ(mUser.LastAsked().mFolder + "/", mFolder.Path());
    EXPECT_EQ(TemporaryFolder::Read(other), otherBytes);
    EXPECT_TRUE(script.IsModified());

    OBAnswer elsewhere;
    elsewhere.mChoice = OBAnswer::kOK;
    elsewhere.mPaths = {mFolder.Path() + "Pilot 2.obx"};
    mUser.Then(Kind::SaveAs, elsewhere);
    script.ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(script.GetName(), "Pilot 2.obx");
    EXPECT_FALSE(script.IsModified());
    // Choosing another name must not have touched the file whose name was in the way.
    EXPECT_EQ(TemporaryFolder::Read(other), otherBytes);

    // From then on the script is that file's, and saves there without asking.
    script.SetModified(true);
    script.ObeyCommand(kCmdSave, nullptr);
    EXPECT_FALSE(script.IsModified());
}

TEST_F(OMSPDocumentProgramTest, ComparingWithAScriptFileMakesItsChangesDocumentUnderEitherCommand)
{
    const std::string revised = WriteScript("Pilot v2.obr", "INT. HOUSE - NIGHT");
    mUser.Then(Kind::Alert, OBAnswer::kOK);
    Open(revised);
    CloseAll();
    Open(WriteScript("Pilot.obx", "INT. HOUSE - DAY"));
    ASSERT_EQ(Scripts().size(), 1u);
    OMSPDocument* pilot = Scripts().front();
    // Two command numbers lead to the same comparison, and each must give the same result.
    for (const CommandT command : {1415, 10002}) {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {revised};
        mUser.Then(Kind::ChooseFiles, chosen);
        EXPECT_TRUE(pilot->ObeyCommand(command, nullptr));
        // The file chooser names the script being compared. As it is also the last question asked,
        // reading the older-format file raised no notice after it.
        EXPECT_NE(mUser.LastAsked().mMessage.find("Pilot.obx"), std::string::npos);
        ASSERT_EQ(Scripts().size(), 2u) << command;
        OMSPDocument* changes = Scripts().back();
        // The name is made from the open script's name without its extension: "Pilot.obx" gives
        // "Pilot Changes".
        EXPECT_EQ(changes->GetName(), "Pilot Changes");
        EXPECT_TRUE(changes->GetOMWindow()->IsVisible());
        const std::string text = changes->GetSPDocument()->GetSPText()->GetText(OBDocumentRangeSpec(), false, false);
        // The result holds both sides of the change, the word taken out as well as the one put in
        // its place.
        EXPECT_NE(text.find("DAY"), std::string::npos);
        EXPECT_NE(text.find("NIGHT"), std::string::npos);
        // Closed so that the next round starts again from one script and its count of two means
        // the same.
        changes->DoClose();
    }
    mUser.Then(Kind::ChooseFiles, OBAnswer::kCancel);
    pilot->ObeyCommand(1415, nullptr);
    EXPECT_EQ(Scripts().size(), 1u);
}

TEST_F(OMSPDocumentProgramTest, TheFileMenuComparesAScriptButNotATextDocument)
{
    const std::string revised = WriteScript("Pilot v2.obx", "INT. HOUSE - NIGHT");
    Open(WriteScript("Pilot.obx", "INT. HOUSE - DAY"));
    ASSERT_EQ(Scripts().size(), 1u);
    // Looking the item up also refreshes its state, so it is fetched anew for the text document
    // further down, whose window has a menu of its own.
    QAction* compare = FileItem(*Scripts().front(), "Compare…");
    ASSERT_TRUE(compare);
    ASSERT_TRUE(compare->isEnabled());
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {revised};
    mUser.Then(Kind::ChooseFiles, chosen);
    compare->trigger();
    ASSERT_EQ(Scripts().size(), 2u);
    EXPECT_EQ(Scripts().back()->GetName(), "Pilot Changes");

    mApp.ObeyCommand(kCmdNewText, nullptr);
    mApp.RunUntilIdle();
    // The new text document is the latest, so it stands at the back of the list.
    auto* text = dynamic_cast<OMDocument*>(OBDocument::GetDocumentList().back()->GetPlatformDocument());
    ASSERT_TRUE(text);
    // The item must be there but disabled, which is why its presence is asserted apart from its
    // state.
    ASSERT_TRUE(FileItem(*text, "Compare…"));
    EXPECT_FALSE(FileItem(*text, "Compare…")->isEnabled());
}

// The comparison of two long scripts opens as a script of its own: its page indicator gives the result's true count
// within the view's next ticks, as for any script opened.
TEST_F(OMSPDocumentProgramTest, TheComparisonShowsItsTruePageCountWithinTheNextTicks)
{
    // Declared before the substitute, so that the clock outlives it and the program's own clock is
    // back in place before this one goes.
    OBHandClock clock;
    const StClockSubstitute substitute(clock);
    std::string lines;
    // 150 lines make the script run over several pages, which is asserted below. With a single
    // page the indicator could be right without any counting.
    for (int line = 0; line < 150; ++line)
        lines += "A line of action long enough to fill most of a line.\r";
    // The two scripts differ only in their last line, so nearly all of the result is text they
    // share.
    const std::string revised = WriteScript("Pilot v2.obx", lines + "The end.");
    Open(WriteScript("Pilot.obx", lines + "The start."));
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {revised};
    mUser.Then(Kind::ChooseFiles, chosen);
    ASSERT_TRUE(Scripts().front()->ObeyCommand(1415, nullptr));
    ASSERT_EQ(Scripts().size(), 2u);
    OMSPDocument* changes = Scripts().back();
    const std::string pages = std::to_string(changes->GetSPDocument()->GetSPText()->PageCount(true));
    ASSERT_GT(std::stoi(pages), 2);
    const auto& indicator =
        dynamic_cast<LBevelButton&>(*changes->GetSPWindow()->FindPaneByID(OMTextView::kPageButtonID));
    // Allows at most 20 ticks of half a second, ten seconds on the hand clock, and stops as soon
    // as the indicator is right. When it never is, the loop still ends and the expectation after
    // it reports what was shown.
    for (int tick = 0; tick < 20 && indicator.GetDescriptor() != "1 of " + pages; ++tick) {
        clock.Advance(std::chrono::milliseconds(500));
        mApp.RunUntilIdle();
        // Runs the time handlers that have come due by the new time, in addition to what the idle
        // run did.
        OBTimeHandler::Dispatch();
    }
    EXPECT_EQ(indicator.GetDescriptor(), "1 of " + pages);
}

TEST_F(OMSPDocumentProgramTest, AFileThatHoldsNoScriptIsToldAndComparesWithNothing)
{
    Open(WriteScript("Pilot.obx", "INT. HOUSE - DAY"));
    OMSPDocument* pilot = Scripts().front();
    // Three ways to hold no script: sound text under an extension that is not a script's, a
    // new-format file whose XML breaks off after the opening tag, and a binary file of only four
    // characters.
    for (const auto& [name, contents] : std::vector<std::pair<std::string, std::string>>{
             {"Notes.txt", "INT. HOUSE - DAY"}, {"Broken.obx", "<Document Type=\"Script\">"}, {"Broken.obr", "OBpG"}}) {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {mFolder.Write(name, contents)};
        // The file is chosen first and the alert follows, so the last question read below is the
        // alert.
        mUser.Then(Kind::ChooseFiles, chosen).Then(Kind::Alert, OBAnswer::kOK);
        pilot->ObeyCommand(1415, nullptr);
        EXPECT_EQ(mUser.LastAsked().mMessage, OBGetResString({"Additional Strings", 365})) << name;
        EXPECT_EQ(Scripts().size(), 1u) << name;
    }
}

TEST_F(OMSPDocumentProgramTest, PageSetupFromTheFileMenuTurnsTheScriptsPagesAndCancelKeepsThem)
{
    ASSERT_EQ(Scripts().size(), 1u);
    OMSPDocument* script = Scripts().front();
    QAction* item = WindowMenuItem(GetWindowWidget(script->GetOMWindow()->GetMacWindow()), "File", "Page Setup…");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    // Reads the size anew at each call, so the same name gives the values before and after the
    // page is turned.
    auto frame = [script] { return script->GetSPDocument()->GetSPText()->PageAreaBounds().mDimension; };
    const auto upright = frame();
    ASSERT_LT(upright.mWidth, upright.mHeight);

    // The cancelled dialog comes first, while the script is still unmodified, so that any trace it
    // left would show.
    mUser.Then(Kind::PageSetup, OBAnswer::kCancel);
    item->trigger();
    EXPECT_EQ(frame(), upright);
    EXPECT_FALSE(script->IsModified());

    OBAnswer landscape;
    landscape.mChoice = OBAnswer::kOK;
    // Letter paper given upright, with the flag asking for the turn.
    landscape.mPageSetup = {"", {612, 792}, true};
    mUser.Then(Kind::PageSetup, landscape);
    item->trigger();
    EXPECT_GT(frame().mWidth, frame().mHeight);
    EXPECT_TRUE(script->IsModified());
}

} // namespace
