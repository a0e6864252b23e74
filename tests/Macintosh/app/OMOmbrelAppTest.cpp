/*
 * Drives the application object through start-up, commands, file opening, Apple events and
 * quitting without a person at the screen. A subclass counts new scripts and records the opened
 * paths, while scripted answers or real modal windows take the user's place. An event is answered
 * at once and may return a piece of work, which many tests call themselves to tell the reply from
 * its effect. Other tests turn the run loop, because a sender on a second thread is answered only
 * there. Settings belong to the whole process, so tests that change them have to put them back.
 */
#include "Macintosh/app/OMOmbrelApp.h"

#include "Common/script-reports/OBReportImp.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/strings/OBFourCharCode.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/base/OMEventLoopRunner.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/report-sheets/OMReportSheet.h"
#include "carbon-wrappers/OMCControl.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/toolbox/LaunchServices.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TestDocument.h"
#include "tests/support/UndoableEdits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace {

// Replaces the three points where the application would touch real documents, and makes two
// protected start-up methods callable from the tests.
class TestApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;

    int newScripts = 0;
    // Tests set this to pretend that a document window is in front.
    bool frontDocument = false;
    std::vector<std::string> opened;

protected:
    void NewScriptDocument() override { ++newScripts; }
    bool HasFrontDocument() const override { return frontDocument; }
    // Files named "*.opens" open; "Throws.obx" breaks its reader.
    bool OpenByKind(const OBFile& file, int /*kind*/) override
    {
        // The exception stands for a reader that fails half-way, which has to be reported with its
        // own message. Returning false below means that no reader takes the file.
        if (file.GetName() == "Throws.obx")
            throw OBException("The reader broke", 1);
        if (!file.GetName().ends_with(".opens"))
            return false;
        opened.push_back(file.GetPath());
        return true;
    }
};

// Keeps a real modal window up for each alert, as a person reading it would, and runs whatever
// `whileUp` holds during the first; then answers OK.
class ModalAlerts : public OBUserInteraction {
public:
    // Runs once, inside the first alert, and so can let events arrive while a modal window is
    // showing.
    std::function<void()> whileUp;
    int shown = 0;
    // The highest number of alerts open together; it stays at 1 as long as no alert starts inside
    // another.
    int mostAtOnce = 0;

    OBAnswer Ask(const OBQuestion&) override
    {
        ++shown;
        mostAtOnce = std::max(mostAtOnce, ++mUp);
        // Lives on the stack, so the window goes away when the answer is returned.
        QWidget window;
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        // The exchange empties the member before the function runs. An alert raised from inside it
        // would otherwise run it again, without end.
        if (const auto during = std::exchange(whileUp, {}))
            during();
        --mUp;
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        return answer;
    }
    void Beep() override {}
    bool IsBusy() const override { return mUp > 0; }
    void ShowWatchCursor(bool) override {}

private:
    // The number of alerts open now; IsBusy reports from it.
    int mUp = 0;
};

class ModalUp : public OMOmbrelAppModalDialogCheckInterface {
public:
    bool IsModalUp() const override { return true; }
};

// New makes plain scripts, which the application counts, unless a test gives it a template.
class OMOmbrelAppTest : public ::testing::Test {
protected:
    // The default template is cleared so that New takes the plain path, which TestApp counts. The
    // old value is already in mStationery, because members are initialised before this body runs.
    OMOmbrelAppTest() { OBAppPrefs::Instance().mDefaultStationery = OBFileSpec(); }
    ~OMOmbrelAppTest() override
    {
        // Work still waiting in the shared run loop is done while the application exists; members
        // are destroyed only after this body.
        RunLoop::Instance().RunUntilIdle();
        OBAppPrefs::Instance().mDefaultStationery = mStationery;
    }

    struct Status {
        bool enabled = false;
        bool usesMark = false;
        // Starts at something other than noMark, so a later noMark proves that the application
        // wrote it.
        UInt16 mark = 1;
        std::string name;
    };

    // Starts from fresh defaults at each call, so nothing carries over from the command asked
    // about before.
    Status StatusOf(CommandT command)
    {
        Status status;
        mApp.FindCommandStatus(command, status.enabled, status.usesMark, status.mark, status.name);
        return status;
    }

    // Owned by the application's commander chain; closing deletes it.
    void ModifiedDocument(const std::string& text)
    {
        auto* document = new TestDocument(&mApp);
        ASSERT_TRUE(document->Open({}, true));
        // Typing is what makes the document count as modified, which the quit tests rely on.
        document->Type(text);
    }

    const OBFileSpec mStationery = OBAppPrefs::Instance().mDefaultStationery;
    // The font substitutions the application starts go with it.
    const StSingletonSetAside<OBFontMappingMgr> mSubstitutions;
    // Declared after the set-aside, so the application is built once the old font substitutions
    // are out of the way and destroyed before they return.
    TestApp mApp;
};

TEST_F(OMOmbrelAppTest, StartingUpRemembersTheFirstRunAndEnsuresADocument)
{
    // Without this entry the start counts as the first run. The dictionary setting is turned on so
    // that finding it off later can only come from the start-up.
    OBPreference().Remove("DidFirstRunIndex");
    OBAppPrefs::Instance().SetCarryOverDictionaries(true);
    mApp.MakeMenuBar();
    EXPECT_EQ(mApp.GetMenuBar().GetMenus().size(), 12u);
    mApp.Initialize();
    EXPECT_FALSE(mApp.IsStartingUp());
    bool firstRunDone = false;
    OBPreference().GetBool("DidFirstRunIndex", firstRunDone);
    EXPECT_TRUE(firstRunDone);
    EXPECT_FALSE(OBAppPrefs::Instance().GetCarryOverDictionaries());
    // Initialize makes no document by itself; the new script appears in the idle passes that
    // follow, once start-up is over.
    EXPECT_EQ(mApp.newScripts, 0);
    mApp.RunUntilIdle();
    EXPECT_EQ(mApp.newScripts, 1);
}

TEST_F(OMOmbrelAppTest, StartingUpInstallsTheSpellingEngineOverTheShippedDictionaries)
{
    mApp.MakeMenuBar();
    mApp.Initialize();
    // Fetched after Initialize, which is what installs the engine; the assertion stops the test
    // before a null pointer is used.
    const OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->DataFolder().Path().filename(), "spelling");
    EXPECT_EQ(engine->GetAvailableLanguages(), std::vector<std::string>{"English"});
}

TEST_F(OMOmbrelAppTest, NoDocumentIsMadeAtStartUpBehindAModalDialog)
{
    // Set before the start, because start-up asks this check whether a modal dialog is showing
    // before it makes a document.
    mApp.SetModalCheck(std::make_shared<ModalUp>());
    mApp.StartUp();
    EXPECT_EQ(mApp.newScripts, 0);
}

TEST_F(OMOmbrelAppTest, CommandStatusFollowsTheApplicationTable)
{
    struct Row {
        CommandT command;
        bool enabled;
        bool usesMark;
    };
    // The first five are disabled and the rest enabled. Only 1703 and 50306 use a mark, and for
    // these the mark has to be noMark, which means unticked rather than left unset.
    for (const Row& row : {Row{1400, false, false}, Row{1406, false, false}, Row{1703, false, true}, Row{50306, false, true},
                           Row{1751, false, false}, Row{1001, true, false}, Row{1652, true, false}, Row{1755, true, false},
                           Row{2, true, false}, Row{kCmdPreferences, true, false}}) {
        const Status status = StatusOf(row.command);
        EXPECT_EQ(status.enabled, row.enabled) << row.command;
        EXPECT_EQ(status.usesMark, row.usesMark) << row.command;
        if (row.usesMark) {
            EXPECT_EQ(status.mark, noMark) << row.command;
        }
    }
}

TEST_F(OMOmbrelAppTest, PreferencesOpensThePreferencesDialog)
{
    ScriptedResponder responder;
    // The dialog is modal, so the answer that ends it is queued before the command runs.
    responder.ThenDialog({ScriptedResponder::DialogStep().Send(OBModalDialog::kCancel)});
    EXPECT_TRUE(mApp.ObeyCommand(kCmdPreferences, nullptr));
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.LastAsked().mKind, OBQuestion::Kind::Dialog);
}

TEST_F(OMOmbrelAppTest, SwallowedCommandsAreHandledAndOthersGoOn)
{
    // True means that the command stops here. 1400, 1406, 1703 and 1751 are also reported as
    // disabled, yet count as handled when they arrive. Being enabled does not decide it either:
    // 1001 is enabled but passed on.
    for (const CommandT swallowed : {1400, 1406, 1703, 1751, 7102})
        EXPECT_TRUE(mApp.ObeyCommand(swallowed, nullptr)) << swallowed;
    for (const CommandT passed : {1001, 1777, 4242})
        EXPECT_FALSE(mApp.ObeyCommand(passed, nullptr)) << passed;
}

TEST_F(OMOmbrelAppTest, TheMakersPageCommandsOpenTheirLinksAndCountAsHandled)
{
    std::vector<std::string> opened;
    // Takes the place of starting a program, so nothing is launched; returning true reports
    // success.
    SetLaunchRecorder([&opened](const std::string& /*program*/, const std::vector<std::string>& arguments) {
        opened.insert(opened.end(), arguments.begin(), arguments.end());
        return true;
    });
    EXPECT_TRUE(mApp.ObeyCommand(kCmdSupportPage, nullptr));
    // The recorder refers to a local vector, so it is removed before that goes out of scope.
    SetLaunchRecorder({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://ombrel.org/support/"});
}

TEST_F(OMOmbrelAppTest, ShiftEscapeFlipsTheKeypadAndEscapeAloneGoesOn)
{
    EventRecord key{};
    key.what = keyDown;
    // 27 is the character code of Escape.
    key.message = 27;
    const bool before = OBAppPrefs::Instance().GetNumLock();
    EXPECT_FALSE(mApp.HandleKeyPress(key));
    key.modifiers = shiftKey;
    EXPECT_TRUE(mApp.HandleKeyPress(key));
    EXPECT_NE(OBAppPrefs::Instance().GetNumLock(), before);
    // The second press restores the setting, so the test leaves the shared preference as it found
    // it.
    EXPECT_TRUE(mApp.HandleKeyPress(key));
    EXPECT_EQ(OBAppPrefs::Instance().GetNumLock(), before);
}

TEST_F(OMOmbrelAppTest, DiscardingAllAtQuitClosesEveryDocumentWithoutASaveQuestion)
{
    ModifiedDocument("FADE IN:");
    ModifiedDocument("INT. HOUSE");
    // A third document without changes: the question has to speak of 2 documents, not 3, yet this
    // one must close too.
    ASSERT_TRUE((new TestDocument(&mApp))->Open({}, true));
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOther);
    EXPECT_TRUE(mApp.AttemptQuit(kAEAsk));
    // One answer covers all: had a document asked about its own changes, the count would be
    // higher.
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.LastAsked().mMessage.find("You have 2 documents"), 0u) << responder.LastAsked().mMessage;
    EXPECT_EQ(responder.LastAsked().mOtherText, "Discard Changes");
    EXPECT_TRUE(mApp.GetSubCommanders().empty());
}

TEST_F(OMOmbrelAppTest, TheReviewAsksOnlyForSeveralModifiedDocumentsAndMayCancelTheQuit)
{
    ModifiedDocument("FADE IN:");
    ModifiedDocument("INT. HOUSE");
    ScriptedResponder responder;
    // The answers are used in order across three attempts. The first cancels the review itself;
    // the second accepts it, gives up one document and cancels at the other; the last gives up the
    // one that remains.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel)
        .Then(OBQuestion::Kind::Alert, OBAnswer::kOK)
        .Then(OBQuestion::Kind::SaveChanges, OBAnswer::kOther)
        .Then(OBQuestion::Kind::SaveChanges, OBAnswer::kCancel)
        .Then(OBQuestion::Kind::SaveChanges, OBAnswer::kOther);
    EXPECT_FALSE(mApp.AttemptQuit(kAEAsk));
    // Cancelling the review closes nothing, not even in part.
    EXPECT_EQ(mApp.GetSubCommanders().size(), 2u);
    // Each document asks in turn; cancelling one keeps it and the program open.
    EXPECT_FALSE(mApp.AttemptQuit(kAEAsk));
    ASSERT_EQ(mApp.GetSubCommanders().size(), 1u);
    // One question from the first attempt and three from the second: the review and one for each
    // document.
    EXPECT_EQ(responder.Asked().size(), 4u);
    // One modified document left: no review, only its own question.
    EXPECT_TRUE(mApp.AttemptQuit(kAEAsk));
    EXPECT_EQ(responder.Asked().size(), 5u);
}

TEST_F(OMOmbrelAppTest, OpenOffersWhatTheProgramReadsFromTheLastFolderAndNamesAFileItRefuses)
{
    const TemporaryFolder temporary;
    // Forgets the folder of earlier runs, so the first chooser starts with none.
    OBPreference().Remove("Open Folder");
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {temporary.Write("Broken.obx", "not a script")};
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::ChooseFiles, chosen)
        .Then(OBQuestion::Kind::Alert, OBAnswer::kOK)
        .Then(OBQuestion::Kind::ChooseFiles, OBAnswer::kCancel);
    // The command counts as handled even though the chosen file was refused.
    EXPECT_TRUE(mApp.ObeyCommand(kCmdOpen, nullptr));
    const OBQuestion& chooser = responder.Asked()[0];
    // The kinds the program reads, shown with their extensions ("Text (*.txt)"), then every file, so that a refusal
    // says why.
    EXPECT_EQ(chooser.mFilters, (std::vector<OBFileFilter>{{"Ombrel documents", {".obx", ".obxt", ".obr", ".obt", ".obs"}},
                                                           {"Text", {".txt"}},
                                                           {"RTF", {".rtf"}},
                                                           {"Converter", {".fcf"}},
                                                           {"All files", {}}}));
    EXPECT_EQ(chooser.mFolder, "");
    const OBQuestion& alert = responder.Asked()[1];
    EXPECT_EQ(alert.mMessage, OBGetResString({"Ombrel", 142}));
    EXPECT_EQ(alert.mExplanation, "Broken.obx");
    EXPECT_EQ(alert.mTitle, "Ombrel");
    EXPECT_EQ(alert.mAlertType, 0);
    // The count of openings under way is back at zero after a refusal; one left standing would
    // make the program look busy opening.
    EXPECT_EQ(OMOmbrelApp::GetOpeningCount(), 0);

    mApp.ObeyCommand(kCmdOpen, nullptr);
    // The folder of the last choice is remembered although its file could not be read.
    EXPECT_EQ(responder.LastAsked().mFolder, temporary.Path());
}

TEST_F(OMOmbrelAppTest, NewWithoutItsDefaultTemplateMakesAPlainScript)
{
    // No file of this name was written, so the setting points at a template that is missing; New
    // has to fall back without asking anything.
    OBAppPrefs::Instance().mDefaultStationery = OBFileSpec(TemporaryFolder().Path() + "Gone.obxt");
    mApp.NewDocumentCommand();
    EXPECT_EQ(mApp.newScripts, 1);
}

TEST_F(OMOmbrelAppTest, AnOpenEventIsTakenAtOnceAndOneAlertAfterwardsNamesEveryFileThatFailed)
{
    const TemporaryFolder temporary;
    const std::string pilot = temporary.Write("Pilot.opens", "");
    // One path to a line, and a line end after the last is accepted. The file that opens stands
    // between failures, so a stop at the first failure would show.
    const std::string files = "/nowhere/Gone.obx\n" + temporary.Write("Throws.obx", "") + "\n" + pilot + "\n" +
                              temporary.Write("Broken.obx", "not a script") + "\n";
    ScriptedResponder responder;
    AppleEventReply reply;
    // The reply is complete when this returns, while opening waits in the returned work. A sender
    // is therefore not held up by alerts.
    const AppleEventWork work = mApp.HandleAppleEvent({kCoreEventClass, kAEOpenDocuments, {typeText, files}}, reply);
    EXPECT_EQ(reply.result, noErr);
    EXPECT_TRUE(responder.Asked().empty());
    ASSERT_TRUE(work);

    // Queued after the check that nothing has been asked yet; the single answer is for the one
    // alert that sums up the failures.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    work();
    EXPECT_EQ(mApp.opened, std::vector<std::string>{pilot});
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.LastAsked().mMessage, OBGetXMLString("kFilesNotOpened"));
    const std::string& named = responder.LastAsked().mExplanation;
    // Each failed name appears with its own reason: a missing file, the reader's exception text,
    // and a kind the program does not read.
    for (const std::string& part : {std::string("Gone.obx"), OBGetResString({"Ombrel", 77}), std::string("Throws.obx"),
                                    std::string("The reader broke"), std::string("Broken.obx"), OBGetResString({"Ombrel", 142})})
        EXPECT_NE(named.find(part), std::string::npos) << part;
    EXPECT_EQ(named.find("Pilot"), std::string::npos);

    // A single file that fails has its own alert.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // The trailing call runs the returned work straight away.
    mApp.HandleAppleEvent({kCoreEventClass, kAEOpenDocuments, {typeText, "/nowhere/Gone.obx"}}, reply)();
    EXPECT_EQ(responder.LastAsked().mMessage, OBGetResString({"Ombrel", 77}));
    EXPECT_EQ(responder.LastAsked().mExplanation, "/nowhere/Gone.obx");
}

TEST_F(OMOmbrelAppTest, OnlyRegularFilesAreOpenedAndOthersAreRefusedByNameWithoutWaiting)
{
    const TemporaryFolder temporary;
    const std::string pipe = temporary.Path() + "Pipe.opens";
    // A pipe without a writer would block whoever opens it for reading, so the program has to look
    // at the kind of file first. Pipe and folder both end in ".opens", which TestApp would accept,
    // so only that check keeps them out.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = temporary.Path() + "Folder.opens";
    std::filesystem::create_directory(folder);
    const std::string pilot = temporary.Write("Pilot.opens", "");
    // Not a refusal of kind, but of damage, said with where it is.
    const std::string cut = temporary.Write("Cut.obx", "<Ombrel Version=\"1\">\n<Content>\n<Paragraph");
    // Sound, but with a paragraph longer than the program reads: not damaged.
    const std::string longer = temporary.Write(
        "Long.obx", "<Ombrel Version=\"1\"><Content><Paragraph><Text>" + std::string(5u << 20, 'x') +
                        "</Text></Paragraph></Content></Ombrel>");
    // The long file holds one text of 5 << 20, that is 5,242,880 characters; the cut one breaks
    // off inside its third line. One alert answers for all four refusals.
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    AppleEventReply reply;
    mApp.HandleAppleEvent(
        {kCoreEventClass, kAEOpenDocuments, {typeText, pipe + "\n" + folder + "\n" + pilot + "\n" + cut + "\n" + longer}},
        reply)();
    EXPECT_EQ(mApp.opened, std::vector<std::string>{pilot});
    const std::string& named = responder.LastAsked().mExplanation;
    for (const std::string& part : {std::string("\xD2Pipe.opens\xD3 This file cannot be opened: it is a pipe"),
                                    std::string("\xD2" "Folder.opens\xD3 This file cannot be opened: it is a folder."),
                                    std::string("\xD2" "Cut.obx\xD3 This file is damaged (line 3): "),
                                    std::string("\xD2Long.obx\xD3 This file cannot be opened: it holds a text longer")})
        EXPECT_NE(named.find(part), std::string::npos) << named;
}

TEST_F(OMOmbrelAppTest, AnOpenFileNamedAnotherWayIsBroughtForwardAndNotOpenedAgain)
{
    const TemporaryFolder temporary;
    const std::string pilot = temporary.Write("drafts/Pilot.opens", "FADE IN:");
    // The target is relative and is resolved from the link's own folder, so it leads to the same
    // file.
    std::filesystem::create_symlink("drafts/Pilot.opens", temporary.Path() + "Linked.opens");
    auto* document = new TestDocument(&mApp);
    ASSERT_TRUE(document->Open(OBFileSpec(pilot), true));
    const ScriptedResponder noQuestion;
    // One spelling takes a detour through the parent folder, the other goes through the link.
    // Comparing path texts would miss both; the files themselves have to be compared.
    for (const std::string& spelling : {temporary.Path() + "drafts/../drafts/./Pilot.opens", temporary.Path() + "Linked.opens"}) {
        AppleEventReply reply;
        mApp.HandleAppleEvent({kCoreEventClass, kAEOpenDocuments, {typeText, spelling}}, reply)();
        // The name ends in ".opens", so an attempt to open it again would have been recorded here.
        EXPECT_TRUE(mApp.opened.empty()) << spelling;
    }
    document->DoClose();
}

TEST_F(OMOmbrelAppTest, AnOpenEventWithANameThatIsNotAbsoluteIsRefusedWhole)
{
    const ScriptedResponder noQuestion;
    std::string tooMany;
    // The test runs up to and including the limit, which makes one file more than a request may
    // hold.
    for (std::size_t index = 0; index <= OMOmbrelApp::kMostFilesPerRequest; ++index)
        tooMany += "/a/Pilot" + std::to_string(index) + ".opens\n";
    // An empty list, a bare relative name, a good name followed by a relative one, a zero byte
    // inside a name, too many files, and one name of 1,048,577 characters. The explicit length
    // keeps the zero byte in the string, where a plain literal would end.
    for (const std::string& files : {std::string(""), std::string("Gone.obx\n"), std::string("/a/Pilot.opens\n./Gone.obx"),
                                     std::string("/a/Pilot\0.opens", 16), tooMany, "/" + std::string(1 << 20, 'a')}) {
        AppleEventReply reply;
        // A refused request returns an empty function, so not even its good names are opened.
        EXPECT_FALSE(mApp.HandleAppleEvent({kCoreEventClass, kAEOpenDocuments, {typeText, files}}, reply)) << files;
        EXPECT_EQ(reply.result, paramErr) << files;
    }
}

TEST_F(OMOmbrelAppTest, TheLaunchOpensEveryFileItCanWhateverBecameOfTheOthers)
{
    const TemporaryFolder temporary;
    const std::string pilot = temporary.Write("Pilot.opens", "");
    // The failing file comes first, so the second is reached only if the exception is caught for
    // each file separately.
    mApp.SetLaunchFiles({temporary.Write("Throws.obx", ""), pilot});
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    mApp.MakeMenuBar();
    mApp.Initialize();
    mApp.RunUntilIdle();
    EXPECT_EQ(mApp.opened, std::vector<std::string>{pilot});
    // As only one file failed, its own message is shown instead of the summary for several.
    EXPECT_EQ(responder.LastAsked().mMessage, "The reader broke");
    // With a file opened at launch no plain script is added, unlike a start without files.
    EXPECT_EQ(mApp.newScripts, 0);
}

TEST_F(OMOmbrelAppTest, AReopenFromASecondStartMakesANewDocument)
{
    AppleEventReply reply;
    // As with opening, the reply comes first and the new document only when the work runs.
    const AppleEventWork work = mApp.HandleAppleEvent({kCoreEventClass, kAEReopenApplication, {}}, reply);
    EXPECT_EQ(reply.result, noErr);
    ASSERT_TRUE(work);
    work();
    EXPECT_EQ(mApp.newScripts, 1);
}

TEST_F(OMOmbrelAppTest, AReopenBringsBackTheOneDocumentWindowWhenItIsMinimised)
{
    auto* document = new TestDocument(&mApp);
    ASSERT_TRUE(document->Open({}, true));
    const WindowRef window = document->GetOMWindow()->GetMacWindow();
    // Minimised so that bringing it back can be seen; as a document exists, the reopen should
    // restore it and make no new script.
    CollapseWindow(window, true);
    AppleEventReply reply;
    mApp.HandleAppleEvent({kCoreEventClass, kAEReopenApplication, {}}, reply)();
    EXPECT_FALSE(IsWindowCollapsed(window));
    EXPECT_EQ(mApp.newScripts, 0);
    document->DoClose();
}

TEST_F(OMOmbrelAppTest, EventsFloodingInWhileAnAlertIsUpAreAnsweredAtOnceAndWaitTheirTurn)
{
    // The application is brought to its running state first, so the script that start-up makes is
    // done with before the flood.
    mApp.MakeMenuBar();
    mApp.Initialize();
    mApp.RunUntilIdle();
    ModalAlerts alerts;
    // Has to be larger than the number of events the server lets wait, or none would be turned
    // away as busy.
    constexpr int kFlood = 300;
    int busy = 0;
    alerts.whileUp = [&] {
        std::atomic<bool> done = false;
        std::thread sender([&] {
            const AppleEvent open{kCoreEventClass, kAEOpenDocuments, {typeText, "/nowhere/Gone.obx"}};
            for (int i = 0; i < kFlood; ++i) {
                AppleEventReply reply;
                // The sender goes to the address made from the application's signature, the same
                // one the running application answers at.
                ASSERT_EQ(AESend(AppleEventServer::AddressFor(OMOmbrelApp::kSignature), open, reply, std::chrono::seconds(5)), noErr);
                // Only this thread adds to the counter, and the test reads it after the join.
                busy += reply.result == errAEBusy;
            }
            done = true;
        });
        // Runs inside the first alert. The pass answers the sender's events, and the idle call
        // gives the waiting work its chance to start, which it has to decline while the alert is
        // showing.
        while (!done) {
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
            mApp.RunUntilIdle();
        }
        sender.join();
    };
    // The user's own Open puts up the first alert.
    mApp.OpenDocumentSpec(OBFileSpec("/nowhere/Gone.obx"));
    // The server takes events until its waiting places are full and answers the others with
    // errAEBusy, so the refused ones are the 300 sent less those places.
    EXPECT_EQ(busy, kFlood - static_cast<int>(AppleEventServer::kMostWaiting));
    EXPECT_EQ(alerts.shown, 1);
    // One idle call more than there are waiting events, so the total below would also show an
    // extra alert.
    for (std::size_t i = 0; i <= AppleEventServer::kMostWaiting; ++i)
        mApp.RunUntilIdle();
    EXPECT_EQ(alerts.shown, 1 + static_cast<int>(AppleEventServer::kMostWaiting));
    // The waiting alerts came one after another, none on top of another.
    EXPECT_EQ(alerts.mostAtOnce, 1);
}

TEST_F(OMOmbrelAppTest, AModalLoopsPassSwallowsFailuresAndReportsTheState)
{
    // An application whose every pass throws. The runner has to catch that and still report this
    // application's state, not that of the fixture's.
    class FailingApp : public TestApp {
    public:
        void ProcessNextEvent() override { throw OBException("broken pass", 1); }
    } failing;
    OMEventLoopRunner runner;
    EXPECT_EQ(runner.RunOnce(), LApplication::ProgramState::StartingUp);
    // Changing the state between the passes shows that the answer is read afresh each time.
    failing.SetState(LApplication::ProgramState::Quitting);
    EXPECT_EQ(runner.RunOnce(), LApplication::ProgramState::Quitting);
}

TEST_F(OMOmbrelAppTest, QuittingIsRefusedWhileAModalDialogIsUp)
{
    ModifiedDocument("FADE IN:");
    const ScriptedResponder noQuestion;
    // With the check saying that a modal dialog is showing, the attempt has to fail before it
    // reaches the changed document, which would otherwise ask about saving.
    mApp.SetModalCheck(std::make_shared<ModalUp>());
    EXPECT_FALSE(mApp.AttemptQuit(kAEAsk));
    EXPECT_EQ(mApp.GetSubCommanders().size(), 1u);
    // The refused quit left the document open: close it unasked, so that no later test finds it.
    const std::vector<LCommander*> open = mApp.GetSubCommanders();
    for (LCommander* document : open)
        dynamic_cast<TestDocument&>(*document).DoClose();
}

TEST_F(OMOmbrelAppTest, EveryDocumentOpenedKeepsTheUndoLevelsOfTheSettings)
{
    const std::uint32_t saved = OBAppPrefs::Instance().GetUndoLevels();
    // Set before the document is made. Of the four edits below only two can then be undone, as the
    // limit of 2 drops the rest.
    OBAppPrefs::Instance().SetUndoLevels(2);
    auto* document = new TestDocument(&mApp);
    UndoableEdits edits(*document->GetDocument(), 4);
    EXPECT_EQ(edits.CountUndoable(), 2);
    document->DoClose();
    OBAppPrefs::Instance().SetUndoLevels(saved);
}

TEST_F(OMOmbrelAppTest, AQuitWhileAReportSheetWaitsLeavesItsScriptOpenUntilTheSheetIsAnswered)
{
    mApp.MakeMenuBar();
    mApp.Initialize();
    OMSPDocument* script = OMSPDocument::Make(&mApp, {});
    OMSPDocument* other = OMSPDocument::Make(&mApp, {});
    ASSERT_TRUE(script != nullptr && other != nullptr);
    // Starts as true so that the check below fails if the timer's function does not run.
    bool quit = true;
    bool scriptOpen = false;
    bool sheetInFront = false;
    // From the other window, while the sheet's loop runs; then the user cancels the sheet.
    QTimer::singleShot(0, [&] {
        // Runs from the sheet's own event loop: the timer is set before the report command, which
        // does not return until the sheet is answered.
        other->GetOMWindow()->Select();
        quit = mApp.AttemptQuit(kAEAsk);
        const std::vector<LCommander*> open = mApp.GetSubCommanders();
        scriptOpen = std::find(open.begin(), open.end(), script) != open.end();
        // The other window was selected just before, so finding the script's window in front shows
        // the user which document holds up the quit.
        sheetInFront = OMDisplayMgr::GetFrontDocumentWindow() == script->GetOMWindow();
        // Dismissing the sheet ends its loop and lets the report command return; without this the
        // test would hang there.
        if (OMReportSheet* sheet = OMReportSheet::Waiting())
            sheet->ListenToMessage(OMReportSheet::msg_Dismiss, nullptr);
    });
    script->GetOMWindow()->Select();
    script->ObeyCommand(OBReportImp::kSceneReport, nullptr);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(scriptOpen);
    EXPECT_TRUE(sheetInFront);
    EXPECT_EQ(OMReportSheet::Waiting(), nullptr);
    // The same attempt succeeds once no sheet is waiting.
    EXPECT_TRUE(mApp.AttemptQuit(kAEAsk));
}

TEST_F(OMOmbrelAppTest, CustomEventsActOnlyWithAFrontDocumentAndSaySo)
{
    AppleEventReply reply;
    // Without a front document the event is answered as not handled, although its ID is known.
    mApp.HandleAppleEvent({FourCC("OBR2"), FourCC("CNTP"), {}}, reply);
    EXPECT_EQ(reply.result, errAEEventNotHandled);

    mApp.frontDocument = true;
    mApp.HandleAppleEvent({FourCC("OBR2"), FourCC("CNTP"), {}}, reply);
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(reply.directObject.type, typeSInt16);
    // The number 1 as 16 bits with the high byte first; the length 2 is given because the first
    // byte is zero.
    EXPECT_EQ(reply.directObject.data, std::string("\0\1", 2));

    AppleEventReply made;
    const AppleEventWork work = mApp.HandleAppleEvent({FourCC("OBR2"), FourCC("NDOC"), {}}, made);
    EXPECT_EQ(made.result, noErr);
    // The reply already says success, but the script is made only when the work is called.
    EXPECT_EQ(mApp.newScripts, 0);
    work();
    EXPECT_EQ(mApp.newScripts, 1);
    for (const char* unknown : {"Zzzz"}) {
        // A fresh reply, so a result left from the event before cannot pass for this one. The
        // front document is still set, so only the unknown ID can cause the refusal.
        AppleEventReply other;
        mApp.HandleAppleEvent({FourCC("OBR2"), OBFourCharCode(unknown).GetCode(), {}}, other);
        EXPECT_EQ(other.result, errAEEventNotHandled) << unknown;
    }
}

TEST_F(OMOmbrelAppTest, AQuitFromAnotherProgramEndsTheRun)
{
    mApp.MakeMenuBar();
    mApp.Initialize();
    mApp.RunUntilIdle();
    AppleEventReply reply;
    std::atomic<bool> done = false;
    // Sending waits for its answer, so it needs a thread of its own while the test's thread
    // handles the event.
    std::thread sender([&] {
        AESend(AppleEventServer::AddressFor(OMOmbrelApp::kSignature), {kCoreEventClass, kAEQuitApplication, {}}, reply);
        done = true;
    });
    while (!done)
        mApp.ProcessNextEvent();
    sender.join();
    // The reply may arrive before the quit is carried out; the idle passes let the remaining work
    // finish. The reply is read only after the join, when the thread no longer writes to it.
    mApp.RunUntilIdle();
    EXPECT_EQ(reply.result, noErr);
    EXPECT_TRUE(mApp.IsQuitting());
}

} // namespace

namespace {

TEST_F(OMOmbrelAppTest, TheAboutBoxShowsTheVersionUntilTheMouseIsPressed)
{
    std::string caption;
    // Set before the command, because the about box keeps the command from returning until the
    // mouse is pressed.
    const auto timer = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [&caption] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Windows of earlier tests may still be about; the splash bears the program's name.
            if (!widget->isVisible() || GetWindowFromWidget(widget) == nullptr || widget->windowTitle() != "Ombrel")
                continue;
            const CFStringRef text = OMCStaticText(GetWindowFromWidget(widget), 3).CopyText();
            caption = OMCUtil::ToStdString(text);
            // A Copy function hands its string over to the caller, so it is released once the text
            // has been converted.
            CFRelease(text);
            const QPointF inside(5, 5);
            QMouseEvent press(QEvent::MouseButtonPress, inside, widget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // The press goes to the native window's handle, as one from the system would; it ends
            // the box and lets the command return.
            QApplication::sendEvent(widget->windowHandle(), &press);
        }
    });
    EXPECT_TRUE(mApp.ObeyCommand(1, nullptr));
    EXPECT_EQ(caption, "8.0.1 Build 89");
    // The timer's function refers to the local caption, so it must not outlive this test.
    Scheduler::Instance().Remove(timer);
}

} // namespace

TEST_F(OMOmbrelAppTest, TheAdviceBrowserItemStartsTheBrowserBesideTheProgramOrSaysItIsMissing)
{
    mApp.MakeMenuBar();
    const MenuRef ombrelMenu = mApp.GetMenuBar().GetMenus().front();
    bool listed = false;
    // Menu items count from 1, so the last index equals the item count.
    for (MenuItemIndex index = 1; index <= CountMenuItems(ombrelMenu); ++index) {
        MenuCommand command = 0;
        GetMenuItemCommandID(ombrelMenu, index, &command);
        listed = listed || command == static_cast<MenuCommand>(kCmdAdviceBrowser);
    }
    EXPECT_TRUE(listed);

    std::vector<std::string> started;
    bool starts = true;
    // Stands in for starting a program and returns whatever the test has set, which makes the
    // failure below possible without touching any installed file.
    SetLaunchRecorder([&](const std::string& program, const std::vector<std::string>& arguments) {
        // Arguments would add words to the end of the path, so the comparison of the file name
        // also shows that none were passed.
        started.push_back(program + (arguments.empty() ? "" : " with arguments"));
        return starts;
    });
    EXPECT_TRUE(mApp.ObeyCommand(kCmdAdviceBrowser, nullptr));
    ASSERT_EQ(started.size(), 1u);
    // Only the last part of the path is compared, as the folder depends on where the program runs.
    EXPECT_EQ(std::filesystem::path(started.front()).filename(), "orvalis");

    // From here on each start fails as if the browser were not there, and the command has to
    // answer with an alert.
    starts = false;
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    mApp.ObeyCommand(kCmdAdviceBrowser, nullptr);
    // Removed because it refers to local variables of this test.
    SetLaunchRecorder({});
    EXPECT_EQ(responder.LastAsked().mMessage, "The advice browser could not be found. Reinstall the program to use it.");
}
