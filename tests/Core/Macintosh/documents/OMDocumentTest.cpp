/*
 * Drives document commands such as save, save as, close, revert and quit against real files in a
 * temporary folder, then compares the file contents, the modified flag, the window title and the
 * list of open documents. Questions to the user go to a scripted responder, so the answers must be
 * queued before the command that raises them. The responder keeps what it was asked for the whole
 * test, so indexes into that record count from the test's start. The fixture swaps in its own
 * preferences, recent list and file opener and undoes this afterwards. The last tests call the
 * alert functions directly, with no document.
 */
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/NameOccupants.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TestDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = OBQuestion::Kind;

// Answers a Save As question the way a user does who picks one file: OK plus a single path.
OBAnswer Chosen(const std::string& path)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPaths = {path};
    return answer;
}

// Looks wording up by key, so an expectation built with it follows the string table when the text
// is edited.
std::string Text(const std::string& key)
{
    return OBXMLStringMgr::Get().GetString(key);
}

class OMDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The old store goes before the new one is made. No pointer to the new one is kept here;
        // TearDown deletes whatever Instance() returns at that point.
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        mRecent = std::make_unique<OMRecentOpenedMgr>();
        // Reopening a file is recorded and not carried out. The lambda holds this, so TearDown
        // must take it out before the fixture is destroyed.
        OBDocument::SetFileOpener([this](const OBFileSpec& file) { mReopened.push_back(file.GetPath()); });
    }
    void TearDown() override
    {
        // A copy, because closing a document takes it out of the live list, which must not change
        // under the loop.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        OBDocument::SetFileOpener({});
        OMDocument::SetStartingUp(false);
        // Undone in the reverse order of SetUp, so the recent list goes while the preferences
        // store still exists.
        mRecent.reset();
        delete OBPrefsDataStore::Instance();
        // Work still queued by the closes above runs here and does not spill into the next test.
        RunLoop::Instance().RunUntilIdle();
    }

    // Compares addresses without following the pointer, so it may be given a document that has
    // already been closed.
    static bool IsOpen(const OBDocument* document)
    {
        const auto& list = OBDocument::GetDocumentList();
        return std::find(list.begin(), list.end(), document) != list.end();
    }
    static std::string Title(const TestDocument* document) { return document->GetOMWindow()->GetTitle(); }
    // The user's data and settings folders, where backup copies and their settings go.
    static bool IsUserFolder(const std::string& name) { return name == "data" || name == "config"; }
    // Files in the folder other than the named ones: what a save left behind.
    std::vector<std::string> Leftovers(const std::vector<std::string>& expected) const
    {
        // The iterator does not enter subfolders: a subfolder is reported by its own name unless
        // expected, and what lies in it is not looked at.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path()))
            if (std::find(expected.begin(), expected.end(), entry.path().filename()) == expected.end() &&
                !IsUserFolder(entry.path().filename()))
                found.push_back(entry.path().filename());
        return found;
    }
    // Leaves disk and document differing in a known way: given "FADE IN:", the file holds "FADE
    // IN:" while the document holds "FADE IN: and more". The contents must be openable, because
    // the new document is used without a null check.
    TestDocument* OpenModified(const std::string& name, const std::string& contents)
    {
        TestDocument* document = TestDocument::Make(OBFileSpec(mFolder.Write(name, contents)));
        document->Type(" and more");
        return document;
    }

    // Declared first and so destroyed last, after the other members have gone.
    TemporaryFolder mFolder;
    // Hands out the queued answers in order and records the questions, which the tests then read
    // through Asked() and LastAsked().
    ScriptedResponder mResponder;
    // Made in SetUp and not with the fixture, so that the in-memory preferences are in place
    // first.
    std::unique_ptr<OMRecentOpenedMgr> mRecent;
    // Paths passed to the file opener, in call order. Revert is what fills it here.
    std::vector<std::string> mReopened;
};

TEST_F(OMDocumentTest, UntitledDocumentsAreNumberedAndANumberIsFreedWhenItsDocumentCloses)
{
    TestDocument* first = TestDocument::Make();
    TestDocument* second = TestDocument::Make();
    TestDocument* third = TestDocument::Make();
    EXPECT_EQ(Title(first), "Untitled Document");
    EXPECT_EQ(Title(second), "Untitled Document 2");
    EXPECT_EQ(Title(third), "Untitled Document 3");
    EXPECT_EQ(first->GetName(), "Untitled Document");
    EXPECT_FALSE(first->IsSpecified());
    // With 1 and 3 still open, the next document takes the free 2 and not 4.
    second->DoClose();
    EXPECT_EQ(Title(TestDocument::Make()), "Untitled Document 2");
}

TEST_F(OMDocumentTest, AFileOpensWithItsNameAndContentAndIsRecorded)
{
    const std::string path = mFolder.Write("Pilot.obx", "FADE IN:");
    TestDocument* document = TestDocument::Make(OBFileSpec(path));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->mText, "FADE IN:");
    EXPECT_EQ(Title(document), "Pilot.obx");
    EXPECT_EQ(document->GetFileSpec().GetPath(), path);
    EXPECT_FALSE(document->IsModified());
    // The whole list is compared: the preferences start fresh for this test, so the opened file
    // must be its one entry.
    EXPECT_EQ(mRecent->GetPaths(), std::vector<std::string>{path});
}

// The mark at the front of the contents makes the file a template. It is stripped from the text,
// the title becomes "Untitled" plus the file name without its extension, and the document keeps no
// link to the template, which also stays out of the recent list.
TEST_F(OMDocumentTest, ATemplateOpensAsAnUntitledCopyThatAsksForAFile)
{
    const std::string path = mFolder.Write("Sitcom.obt", std::string(TestDocument::kTemplateMark) + "COLD OPEN");
    TestDocument* document = TestDocument::Make(OBFileSpec(path));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->mText, "COLD OPEN");
    EXPECT_EQ(Title(document), "Untitled Sitcom");
    EXPECT_FALSE(document->IsSpecified());
    EXPECT_TRUE(mRecent->GetPaths().empty());

    // With no file of its own the document turns Save into Save As. Cancelling there must leave
    // the write count at 0.
    mResponder.Then(Kind::SaveAs, OBAnswer::kCancel);
    document->ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(document->mWrites, 0);
}

TEST_F(OMDocumentTest, AFileThatCannotBeReadIsReportedAndItsDocumentClosed)
{
    // Counted beforehand, so that an equal count afterwards shows the half-opened document was
    // closed again and not left in the list.
    const auto before = OBDocument::GetDocumentList().size();
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    const std::string path = mFolder.Write("Letter.obx", std::string(TestDocument::kForeignMark) + " bytes");
    EXPECT_EQ(TestDocument::Make(OBFileSpec(path)), nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage, OBGetResString({"Core", 60}));
    EXPECT_EQ(mResponder.LastAsked().mExplanation, OBNamedReason("Letter.obx", OBGetResString({"Core", 61})));
    EXPECT_EQ(OBDocument::GetDocumentList().size(), before);
    // The failed open must not have altered the file on disk.
    EXPECT_EQ(TemporaryFolder::Read(path), "FOREIGN bytes");
}

// The read-only state is settled when the second document opens and stays with it, even after the
// owner closes. It takes a save under another name to give that document a file it can write.
TEST_F(OMDocumentTest, ASecondOpenerGetsTheFileReadOnlyAndMustSaveElsewhere)
{
    const std::string path = mFolder.Write("Pilot.obx", "FADE IN:");
    TestDocument* owner = TestDocument::Make(OBFileSpec(path));
    // Queued before the open, because the alert comes up while Make is still running.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    TestDocument* reader = TestDocument::Make(OBFileSpec(path));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Pilot.obx is in use. It has been opened as read-only.");
    EXPECT_EQ(mResponder.LastAsked().mAlertType, 2);
    EXPECT_EQ(reader->mText, "FADE IN:");

    reader->Type(" EXT.");
    // Save on the read-only document first explains itself in an alert and then turns into Save
    // As, hence two answers for one command.
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, OBAnswer::kCancel);
    reader->ObeyCommand(kCmdSave, nullptr);
    // Question 0 was the alert at opening, so 1 is the alert raised by this save.
    EXPECT_EQ(mResponder.Asked()[1].mMessage, "Pilot.obx is in use. Please save the file with another name.");
    EXPECT_EQ(TemporaryFolder::Read(path), "FADE IN:");
    EXPECT_TRUE(reader->IsModified());

    // Nor may it take the owner's file by saving under its name.
    mResponder.Then(Kind::SaveAs, Chosen(path))
        .Then(Kind::Alert, OBAnswer::kOK)
        .Then(Kind::SaveAs, OBAnswer::kCancel);
    reader->ObeyCommand(kCmdSaveAs, nullptr);
    // Questions 0 to 2 belong to the open and the first save. This Save As is 3, the refusal is 4,
    // and 5 is the repeated Save As that gets cancelled.
    EXPECT_NE(mResponder.Asked()[4].mMessage.find("marked as read only"), std::string::npos);
    EXPECT_EQ(TemporaryFolder::Read(path), "FADE IN:");

    // Not even once the owner has saved its own edit and let go: Save stays Save As.
    owner->Type(" INT.");
    // The owner saves with no answer queued: the reader's presence does not get in its way.
    owner->ObeyCommand(kCmdSave, nullptr);
    owner->DoClose();
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, Chosen(mFolder.Path() + "Pilot copy.obx"));
    reader->ObeyCommand(kCmdSave, nullptr);
    // Both edits survive separately: the owner's " INT." in the original and the reader's " EXT."
    // in the copy.
    EXPECT_EQ(TemporaryFolder::Read(path), "FADE IN: INT.");
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot copy.obx"), "FADE IN: EXT.");
    EXPECT_FALSE(reader->IsModified());
}

TEST_F(OMDocumentTest, AFileInAFolderThatTakesNoNewFileSaysSoAtOpenAndSaveOffersAnotherName)
{
    const std::string path = mFolder.Write("locked/Pilot.obx", "FADE IN:");
    ::chmod((mFolder.Path() + "locked").c_str(), 0555);
    // The folder lost its write permission after the file was put in it, so the file keeps its own
    // mode while no new file can be created beside it. That alone makes the document read-only.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    TestDocument* document = TestDocument::Make(OBFileSpec(path));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage,
              "Pilot.obx is in a folder that cannot be written. It has been opened as read-only.");

    document->Type(" EXT.");
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, Chosen(mFolder.Path() + "Pilot copy.obx"));
    document->ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(mResponder.Asked()[1].mMessage,
              "Pilot.obx is in a folder that cannot be written. Please save the file with another name.");
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot copy.obx"), "FADE IN: EXT.");
    EXPECT_EQ(TemporaryFolder::Read(path), "FADE IN:");
    EXPECT_FALSE(document->IsModified());
}

TEST_F(OMDocumentTest, AFileChangedBehindTheDocumentIsOnlyReplacedWhenTheUserSaysSo)
{
    // Cancel keeps their file and the unsaved changes, kOther is the Overwrite button, and kOK
    // leads on to Save As, which leaves their file alone and writes Mine.obx.
    struct Case {
        OBAnswer::Choice answer;
        const char* file;
        bool savedElsewhere;
    } cases[] = {{OBAnswer::kCancel, "THEIRS", false},
                 {OBAnswer::kOther, "FADE IN: and more", false},
                 {OBAnswer::kOK, "THEIRS", true}};
    for (const Case& c : cases) {
        TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
        // Another program replaces the file, as a save of its own does.
        const std::string path = mFolder.Path() + "Pilot.obx";
        // Written under another name and renamed over the original, so the path now leads to a
        // different file from the one the document opened, not to the same file with new contents.
        const std::string theirs = mFolder.Write("theirs.tmp", "THEIRS");
        std::filesystem::rename(theirs, path);
        // The responder's record grows across the cases, so the count before the save is the index
        // of this case's first question.
        const std::size_t asked = mResponder.Asked().size();
        mResponder.Then(Kind::Alert, c.answer);
        if (c.savedElsewhere)
            mResponder.Then(Kind::SaveAs, Chosen(mFolder.Path() + "Mine.obx"));
        document->ObeyCommand(kCmdSave, nullptr);
        EXPECT_NE(mResponder.Asked()[asked].mMessage.find("Pilot.obx"), std::string::npos);
        EXPECT_EQ(mResponder.Asked()[asked].mOtherText, "Overwrite");
        EXPECT_EQ(TemporaryFolder::Read(path), c.file) << c.answer;
        // Both ways of saving clear the modified flag; a cancelled save must not.
        EXPECT_EQ(document->IsModified(), c.answer == OBAnswer::kCancel) << c.answer;
        if (c.savedElsewhere) {
            EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Mine.obx"), "FADE IN: and more");
        }
        // Once saved, the file is the document's again: the next save asks nothing.
        if (c.answer == OBAnswer::kOther) {
            document->Type(" again");
            document->ObeyCommand(kCmdSave, nullptr);
            EXPECT_EQ(TemporaryFolder::Read(path), "FADE IN: and more again");
        }
        // Closes without an answer for the save question, even in the cancelled case where changes
        // remain.
        document->DoClose();
        // Absent in two of the three cases; remove then just returns false.
        std::filesystem::remove(mFolder.Path() + "Mine.obx");
    }
}

// Runs through the kinds of thing that can take the file's place at its name. The message must
// name what stands there now, and Overwrite must be offered just where a save can go through.
TEST_F(OMDocumentTest, WhatSomeoneElsePutAtTheNameIsToldAndOnlyAFileIsSavedOver)
{
    const std::string path = mFolder.Path() + "Pilot.obx";
    for (const NameOccupantCase& c : NameOccupantCases(path)) {
        TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
        c.put();
        const std::size_t asked = mResponder.Asked().size();
        // Overwrite wherever it is offered, or whatever the third answer does.
        mResponder.Then(Kind::Alert, c.IsDevice() ? OBAnswer::kCancel : OBAnswer::kOther);
        document->ObeyCommand(kCmdSave, nullptr);
        const OBQuestion& question = mResponder.Asked().at(asked);
        // An occupant without a description adds nothing to the message, not even the space in
        // front.
        const std::string said =
            c.said.empty() ? "" : " " + OBStringUtil::FormatText(Text("kNowStandsAtName"), {c.said});
        EXPECT_EQ(question.mMessage, OBNamedReason("Pilot.obx", Text("kChangedOnDisk")) + said) << c.what;
        EXPECT_EQ(question.mOKText, Text("kSaveAsButton")) << c.what;
        // An empty button text means the question offers no Overwrite at all.
        EXPECT_EQ(question.mOtherText, c.takesASave ? Text("kOverwriteButton") : "") << c.what;
        // status() follows a link and tells what it leads to, while is_symlink looks at the name
        // itself. Together they show that a link is still a link and that its far end has the
        // expected type.
        EXPECT_EQ(std::filesystem::status(path).type(), c.reached) << c.what;
        EXPECT_EQ(std::filesystem::is_symlink(path), c.IsLink()) << c.what;
        EXPECT_EQ(document->IsModified(), !c.takesASave) << c.what;
        if (c.IsLink() && c.takesASave) {
            // A save through a link lands in the file it points to, which here lies beside the
            // path.
            EXPECT_EQ(TemporaryFolder::Read(OtherFileBeside(path)), "FADE IN: and more");
        }
        document->DoClose();
        // Clears the name, so that the next case can write an ordinary Pilot.obx there again.
        RemoveNameOccupant(path);
    }
}

// Neither a pipe nor a folder may be replaced by a document. The refusal names the obstacle and
// then asks for a name again, which the second Save As answer cancels.
TEST_F(OMDocumentTest, SavingAsOntoAFolderOrAPipeSaysWhatStandsThereAndAsksAgain)
{
    const std::string pipe = mFolder.Path() + "Pipe.obx";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directory(mFolder.Path() + "Folder.obx");
    struct Case {
        const char* name;
        const char* what;
        std::filesystem::file_type stays;
    } cases[] = {{"Pipe.obx", "a pipe", std::filesystem::file_type::fifo},
                 {"Folder.obx", "a folder", std::filesystem::file_type::directory}};
    for (const Case& c : cases) {
        TestDocument* document = TestDocument::Make();
        document->Type("FADE IN:");
        const std::size_t asked = mResponder.Asked().size();
        mResponder.Then(Kind::SaveAs, Chosen(mFolder.Path() + c.name))
            .Then(Kind::Alert, OBAnswer::kOK)
            .Then(Kind::SaveAs, OBAnswer::kCancel);
        document->ObeyCommand(kCmdSaveAs, nullptr);
        // Guards the index below. A case uses three questions, so in the second one asked is 3 and
        // its alert is question 4.
        ASSERT_GT(mResponder.Asked().size(), asked + 1) << c.name;
        EXPECT_EQ(mResponder.Asked()[asked + 1].mMessage,
                  OBStringUtil::FormatText(Text("kCannotReplaceWithFile"), {c.name, c.what}));
        // Checks the type and does not read the name: opening a pipe for reading would block with
        // nobody writing to it.
        EXPECT_EQ(std::filesystem::status(mFolder.Path() + c.name).type(), c.stays) << c.name;
        EXPECT_TRUE(document->IsModified());
        document->DoClose();
    }
}

TEST_F(OMDocumentTest, SaveReplacesTheFileWholeAndLeavesNothingBehind)
{
    TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
    ::chmod((mFolder.Path() + "Pilot.obx").c_str(), 0640);
    // The mode was set to 0640 after the file was opened, and the save has to carry it over to the
    // file it leaves at the name.
    document->ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), "FADE IN: and more");
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(Leftovers({"Pilot.obx"}).empty());
    struct stat status {};
    ::stat((mFolder.Path() + "Pilot.obx").c_str(), &status);
    // st_mode also holds the file type; the mask keeps just the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    // The saved file is held again: another opener gets it read-only.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    TestDocument::Make(OBFileSpec(mFolder.Path() + "Pilot.obx"));
}

TEST_F(OMDocumentTest, OpeningAFileRemovesWhatDeadSavesLeftBesideIt)
{
    // Stands in for the partial file of a save that never finished, as its name prefix shows.
    const std::string left = mFolder.Write(".ombrel-Dead01", "half");
    struct timespec times[2] {};
    // The file was written a moment ago, so its access and modification times are set 90 seconds
    // back to make it look abandoned.
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - 90;
    ::utimensat(AT_FDCWD, left.c_str(), times, 0);
    // Opening a different file in the same folder is enough to trigger the clean-up.
    TestDocument::Make(OBFileSpec(mFolder.Write("Pilot.obx", "FADE IN:")));
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(OMDocumentTest, SaveThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    const std::string real = mFolder.Write("drafts/Pilot.obx", "FADE IN:");
    ::chmod(real.c_str(), 0644);
    // The target is relative, so it is resolved from the folder that holds the link and not from
    // the working directory.
    std::filesystem::create_symlink("drafts/Pilot.obx", mFolder.Path() + "Pilot.obx");
    TestDocument* document = TestDocument::Make(OBFileSpec(mFolder.Path() + "Pilot.obx"));
    document->Type(" and more");
    document->ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(TemporaryFolder::Read(real), "FADE IN: and more");
    EXPECT_FALSE(document->IsModified());
    // Replacing the name itself would have turned the link into a plain file and left the draft
    // unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(mFolder.Path() + "Pilot.obx"));
    EXPECT_TRUE(Leftovers({"Pilot.obx", "drafts"}).empty());
    struct stat status {};
    ::stat(real.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(OMDocumentTest, AFailingStoreLeavesTheOldFileAndTheChanges)
{
    TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
    // Makes the document's own writing step fail, so the old file must still be whole although a
    // save had begun.
    document->mWriteFails = true;
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    document->ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage,
              OBXMLStringMgr::Get().GetString(65010) + "Pilot.obx" + OBXMLStringMgr::Get().GetString(65011));
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), "FADE IN:");
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Leftovers({"Pilot.obx"}).empty());

    // Nor does the failed save count as one when the document closes.
    mResponder.Then(Kind::SaveChanges, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    // OK to saving starts a second save, which fails as well. The close has to stop there, or the
    // changes would be lost.
    document->ObeyCommand(cmd_Close, nullptr);
    EXPECT_TRUE(IsOpen(document->GetDocument()));
    EXPECT_FALSE(document->IsNavSheetPending());
}

// Covers a folder without write permission and one that does not exist. Both fail after a name was
// chosen, and the document must stay untitled and modified.
TEST_F(OMDocumentTest, ASaveIntoAFolderThatRefusesItShowsWhyAndKeepsTheChanges)
{
    std::filesystem::create_directory(mFolder.Path() + "locked");
    ::chmod((mFolder.Path() + "locked").c_str(), 0555);
    struct Case {
        std::string folder;
        std::int32_t code;
    } cases[] = {{mFolder.Path() + "locked/", kPermissionError}, {mFolder.Path() + "missing/", kFileNotFoundError}};
    for (const Case& c : cases) {
        if (c.code == kPermissionError && ::access(c.folder.c_str(), W_OK) == 0)
            continue; // privileged users write anywhere
        TestDocument* document = TestDocument::Make();
        document->Type("FADE IN:");
        mResponder.Then(Kind::SaveAs, Chosen(c.folder + "Pilot.obx")).Then(Kind::Alert, OBAnswer::kOK);
        document->ObeyCommand(kCmdSaveAs, nullptr);
        // The message uses the document's current title and not the chosen "Pilot.obx", since the
        // document never took that name.
        EXPECT_EQ(mResponder.LastAsked().mMessage, OBSaveErrorMessage(c.code, "Untitled Document")) << c.folder;
        EXPECT_TRUE(document->IsModified());
        EXPECT_FALSE(document->IsSpecified());
        // Closing frees the number, so the next case is again plain "Untitled Document", as the
        // expected message needs.
        document->DoClose();
    }
}

// After Save As the document belongs to the new file in title, path and recent list, while the old
// file keeps its last saved contents.
TEST_F(OMDocumentTest, SaveAsMovesTheDocumentToTheNewFile)
{
    TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
    const std::string target = mFolder.Path() + "Pilot v2.obx";
    mResponder.Then(Kind::SaveAs, Chosen(target));
    document->ObeyCommand(kCmdSaveAs, nullptr);
    EXPECT_EQ(TemporaryFolder::Read(target), "FADE IN: and more");
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), "FADE IN:");
    EXPECT_EQ(Title(document), "Pilot v2.obx");
    EXPECT_EQ(document->GetFileSpec().GetPath(), target);
    EXPECT_FALSE(document->IsModified());
    // The original was recorded when it was opened, so just the front entry is compared.
    EXPECT_EQ(mRecent->GetPaths().front(), target);
}

TEST_F(OMDocumentTest, SavingOntoAReadOnlyFileOffersAnotherName)
{
    const std::string target = mFolder.Write("Locked.obx", "OLD");
    ::chmod(target.c_str(), 0444);
    // Only the target file is read-only. Its folder still accepts new files, so a replacement
    // could be renamed over it; the file's own mode has to be respected before that.
    TestDocument* document = TestDocument::Make();
    document->Type("NEW");
    mResponder.Then(Kind::SaveAs, Chosen(target))
        .Then(Kind::Alert, OBAnswer::kOK)
        .Then(Kind::SaveAs, OBAnswer::kCancel);
    document->ObeyCommand(kCmdSaveAs, nullptr);
    // Question 0 is the Save As and 1 the refusal, whose text is put together from two resource
    // strings around the file name.
    EXPECT_EQ(mResponder.Asked()[1].mMessage,
              OBGetResString({"Core", 89}) + "Locked.obx" + OBGetResString({"Core", 90}));
    EXPECT_EQ(TemporaryFolder::Read(target), "OLD");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(OMDocumentTest, ClosingAModifiedDocumentAsksFirst)
{
    // Cancel keeps the document open, kOther closes it and drops the changes, and kOK saves before
    // closing.
    struct Case {
        OBAnswer::Choice answer;
        bool closed;
        const char* file;
    } cases[] = {{OBAnswer::kCancel, false, "FADE IN:"},
                 {OBAnswer::kOther, true, "FADE IN:"},
                 {OBAnswer::kOK, true, "FADE IN: and more"}};
    for (const Case& c : cases) {
        TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
        // Fetched before the command, because the document may be gone afterwards; from then on
        // the pointer is only compared.
        OBDocument* content = document->GetDocument();
        mResponder.Then(Kind::SaveChanges, c.answer);
        document->ObeyCommand(cmd_Close, nullptr);
        EXPECT_EQ(mResponder.LastAsked().mText, "Pilot.obx");
        EXPECT_TRUE(mResponder.LastAsked().mClosing);
        EXPECT_EQ(IsOpen(content), !c.closed) << c.answer;
        EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), c.file) << c.answer;
        // The two other answers have closed the document already, so it must not be touched again.
        if (!c.closed)
            document->DoClose();
    }
}

TEST_F(OMDocumentTest, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    TestDocument* document = TestDocument::Make();
    OBDocument* content = document->GetDocument();
    document->ObeyCommand(cmd_Close, nullptr);
    EXPECT_FALSE(IsOpen(content));
}

// Answers the save-changes question after noting which commands the document allowed meanwhile.
class StatusNotingResponder : public ScriptedResponder {
public:
    OBAnswer Ask(const OBQuestion& question) override
    {
        if (question.mKind == Kind::SaveChanges)
            for (CommandT command : {1, 2, 3, 4, 5, 9}) {
                bool enabled = false, usesMark = false;
                UInt16 mark = 0;
                std::string name;
                mDocument->FindCommandStatus(command, enabled, usesMark, mark, name);
                if (enabled)
                    mEnabled.push_back(command);
            }
        // Called last, so the command states are sampled while the question is still up and before
        // an answer takes effect.
        return ScriptedResponder::Ask(question);
    }
    // Must be set before a SaveChanges question arrives, because Ask calls through it.
    OMDocument* mDocument = nullptr;
    std::vector<CommandT> mEnabled;
};

// Stays outside the fixture because it needs its own kind of responder, so it sets up and takes
// down the preferences itself.
TEST(OMDocumentQuestion, SavingAnUntitledDocumentCancelledLeavesItOpenModifiedAndUsable)
{
    TemporaryFolder folder;
    delete OBPrefsDataStore::Instance();
    new MemoryPrefs;
    {
        // The inner block ends the responder's life before the preferences store is deleted below.
        StatusNotingResponder responder;
        TestDocument* document = TestDocument::Make();
        document->Type("FADE IN:");
        responder.mDocument = document;
        responder.Then(Kind::SaveChanges, OBAnswer::kOK).Then(Kind::SaveAs, OBAnswer::kCancel);
        document->ObeyCommand(cmd_Close, nullptr);
        // Of the six commands tried, 4, 5 and 9 must be disabled while the question is open.
        EXPECT_EQ(responder.mEnabled, (std::vector<CommandT>{1, 2, 3}));
        ASSERT_TRUE(document->IsModified());
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        // Cancelling has to lift that restriction again, or the document would stay open but could
        // not be saved.
        document->FindCommandStatus(kCmdSave, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled);
        document->DoClose();
    }
    delete OBPrefsDataStore::Instance();
    RunLoop::Instance().RunUntilIdle();
}

TEST_F(OMDocumentTest, QuittingFollowsTheSaveOption)
{
    // script lists the answers in the order the questions should come, and a null file skips the
    // check on disk. Saving without asking still needs a Save As for a document with no file, and
    // cancelling that stops the quit.
    struct Case {
        SInt32 option;
        bool hasFile;
        std::vector<std::pair<Kind, OBAnswer::Choice>> script;
        bool quits;
        const char* file;
    } cases[] = {
        {OMDocument::kSaveYes, true, {}, true, "FADE IN: and more and more"},
        {OMDocument::kSaveYes, false, {{Kind::SaveAs, OBAnswer::kCancel}}, false, nullptr},
        {OMDocument::kSaveAsk, true, {{Kind::SaveChanges, OBAnswer::kCancel}}, false, "FADE IN:"},
        {OMDocument::kSaveAsk, true, {{Kind::SaveChanges, OBAnswer::kOther}}, true, "FADE IN:"},
        {OMDocument::kSaveAsk, true, {{Kind::SaveChanges, OBAnswer::kOK}}, true, "FADE IN: and more and more"},
        {OMDocument::kSaveNo, true, {}, true, "FADE IN:"},
    };
    for (const Case& c : cases) {
        TestDocument* document = c.hasFile ? OpenModified("Pilot.obx", "FADE IN:") : TestDocument::Make();
        // A second edit on top of the one OpenModified makes, which is why a saved file reads
        // "FADE IN: and more and more".
        document->Type(" and more");
        OBDocument* content = document->GetDocument();
        for (const auto& [kind, answer] : c.script)
            mResponder.Then(kind, answer);
        EXPECT_EQ(document->AttemptQuit(c.option), c.quits);
        EXPECT_EQ(IsOpen(content), !c.quits);
        if (c.file) {
            EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), c.file);
        }
        if (!c.script.empty() && c.script.front().first == Kind::SaveChanges) {
            // The same question is asked on close and on quit; this flag tells them apart and is
            // true in the close test.
            EXPECT_FALSE(mResponder.LastAsked().mClosing);
        }
        if (!c.quits)
            document->DoClose();
    }
}

// Revert asks for confirmation, then closes the document unsaved and hands its path to the file
// opener. The fixture's opener just records the path, so no new document appears here.
TEST_F(OMDocumentTest, RevertDiscardsTheChangesByOpeningTheFileAgain)
{
    TestDocument* document = OpenModified("Pilot.obx", "FADE IN:");
    OBDocument* content = document->GetDocument();
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    document->ObeyCommand(kCmdRevert, nullptr);
    EXPECT_TRUE(IsOpen(content));
    // A cancelled revert must not reach the opener.
    EXPECT_TRUE(mReopened.empty());

    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    document->ObeyCommand(kCmdRevert, nullptr);
    EXPECT_FALSE(IsOpen(content));
    EXPECT_EQ(mReopened, std::vector<std::string>{mFolder.Path() + "Pilot.obx"});
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), "FADE IN:");
}

TEST_F(OMDocumentTest, RevertIsEnabledOnlyForAModifiedDocumentWithAFile)
{
    auto revertEnabled = [](OMDocument* document) {
        // Starts out true, so a false result proves that FindCommandStatus wrote it.
        bool enabled = true, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        document->FindCommandStatus(kCmdRevert, enabled, usesMark, mark, name);
        return enabled;
    };
    TestDocument* untitled = TestDocument::Make();
    untitled->Type("x");
    EXPECT_FALSE(revertEnabled(untitled));
    TestDocument* opened = TestDocument::Make(OBFileSpec(mFolder.Write("Pilot.obx", "FADE IN:")));
    EXPECT_FALSE(revertEnabled(opened));
    opened->Type("x");
    EXPECT_TRUE(revertEnabled(opened));
}

// A document made while the starting-up flag is set is replaced by the next one that opens
// successfully, as long as nobody has typed in it.
TEST_F(OMDocumentTest, TheUntouchedStartUpDocumentGivesWayToTheNextOne)
{
    OMDocument::SetStartingUp(true);
    TestDocument* startUp = TestDocument::Make();
    OMDocument::SetStartingUp(false);
    OBDocument* const startUpContent = startUp->GetDocument();
    // A file that cannot be opened takes nothing's place.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_EQ(TestDocument::Make(OBFileSpec(mFolder.Write("Letter.obx", TestDocument::kForeignMark))), nullptr);
    EXPECT_EQ(OBDocument::GetDocumentList(), std::vector<OBDocument*>{startUpContent});
    // Compared as the whole list: a closed document's address may be the next one's.
    TestDocument* pilot = TestDocument::Make(OBFileSpec(mFolder.Write("Pilot.obx", "FADE IN:")));
    EXPECT_EQ(OBDocument::GetDocumentList(), std::vector<OBDocument*>{pilot->GetDocument()});

    OMDocument::SetStartingUp(true);
    TestDocument* touched = TestDocument::Make();
    OMDocument::SetStartingUp(false);
    // One edit is enough to make the document worth keeping, so the next one opens beside it.
    touched->Type("x");
    TestDocument::Make();
    EXPECT_TRUE(IsOpen(touched->GetDocument()));
}

// Code 0 gives the unknown-error sentence, a code without a name is shown as a bare number, and a
// known one as its name with the number in brackets, such as "Permission Error (-54)".
TEST(OMDocumentAlerts, SaveErrorsNameTheKnownCodes)
{
    const std::string E = Text("kErrorOfType"), H = Text("kHasOccurredWhileSaving");
    struct Case {
        std::int32_t code;
        std::string message;
    } cases[] = {
        {0, Text("kUnknownSaveErrorOccurred") + " \"Pilot\"."},
        {-36, E + " -36 " + H + " \"Pilot\"."},
        {kPermissionError, E + " Permission Error (-54) " + H + " \"Pilot\"."},
        {kVolumeLockedError, E + " Volume Locked Error (-46) " + H + " \"Pilot\"."},
        {kFileNotFoundError, E + " File Not Found Error (-43) " + H + " \"Pilot\"."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OBSaveErrorMessage(c.code, "Pilot"), c.message) << c.code;
    // System error numbers are translated to the codes used in the messages where a match exists;
    // EIO has none and comes back unchanged.
    EXPECT_EQ(OBSaveErrorCode(EACCES), kPermissionError);
    EXPECT_EQ(OBSaveErrorCode(EROFS), kVolumeLockedError);
    EXPECT_EQ(OBSaveErrorCode(EIO), EIO);
}

TEST(OMDocumentAlerts, AFileOpenedReadOnlySaysWhy)
{
    ScriptedResponder responder;
    // The reason can be the file layer's own in-use code or a system error number, and both go
    // through the same parameter.
    struct Case {
        std::int32_t code;
        const char* message;
    } cases[] = {
        {OBFileImp::kFileInUse, "Pilot.obx is in use. It has been opened as read-only."},
        {EROFS, "Pilot.obx is on a read-only disk. It has been opened as read-only."},
        {EACCES, "Pilot.obx cannot be written: permission denied. It has been opened as read-only."},
    };
    for (const Case& c : cases) {
        responder.Then(Kind::Alert, OBAnswer::kOK);
        OBShowOpenedReadOnlyAlert("Pilot.obx", c.code);
        EXPECT_EQ(responder.LastAsked().mMessage, c.message);
    }
}

// The list stops after 20 names. Of the 25 failures numbered 0 to 24, Gone19 is the last one named
// and the remaining 5 are just counted.
TEST(OMDocumentAlerts, AnAlertOfFailedOpensNamesAScreenfulAndCountsTheRest)
{
    ScriptedResponder responder;
    std::vector<OBOpenFailure> failures;
    for (int index = 0; index < 25; ++index)
        failures.push_back({"/nowhere/Gone" + std::to_string(index) + ".obx", "Not found."});
    responder.Then(Kind::Alert, OBAnswer::kOK);
    OBShowOpenFailures(failures);
    const std::string& listed = responder.LastAsked().mExplanation;
    EXPECT_NE(listed.find("Gone19.obx"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Gone20.obx"), std::string::npos) << listed;
    // Lines in the explanation are separated by a carriage return, not a line feed.
    EXPECT_TRUE(listed.ends_with("\rand 5 more.")) << listed;

    // A name too long for a line keeps its start and its end.
    const std::string deep = "/" + std::string(5000, 'd') + "/Pilot.obx";
    responder.Then(Kind::Alert, OBAnswer::kOK);
    OBShowOpenFailures({{deep, "Not found."}});
    const std::string& shown = responder.LastAsked().mExplanation;
    // The path is 5011 characters long (1 + 5000 + 10), so its middle must be cut out to fit 80
    // while the file name at the end stays readable.
    EXPECT_LE(shown.size(), 80u);
    EXPECT_TRUE(shown.starts_with("/ddd")) << shown;
    EXPECT_TRUE(shown.ends_with("d/Pilot.obx")) << shown;
}

TEST(OMDocumentAlerts, OnlyARefusedAccessIsReportedAtOpen)
{
    ScriptedResponder responder;
    // No answer is queued for this call: a file that is not found must raise no alert here.
    OBReportOpenError("Pilot.obx", kFileNotFoundError);
    EXPECT_TRUE(responder.Asked().empty());
    // Two answers, one for the refused access and one for the disk-full alert further down.
    responder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    OBReportOpenError("Pilot.obx", kPermissionError);
    EXPECT_EQ(responder.LastAsked().mMessage, "Pilot.obx" + OBXMLStringMgr::Get().GetString(65033));
    // With an empty name the two halves of the message meet directly, with nothing put in between.
    OBShowDiskFullAlert("");
    EXPECT_EQ(responder.LastAsked().mMessage,
              OBXMLStringMgr::Get().GetString(65010) + OBXMLStringMgr::Get().GetString(65011));
}

} // namespace
