/*
 * Covers the choice of files and folders and the question about unsaved changes, with the user's
 * choice scripted in advance. The file chooser filters the returned paths by extension before it
 * offers them as its selection, while the folder dialog keeps its directory from one run to the
 * next and replaces it only on OK. The tests check both the results and the questions put to the
 * user.
 */
#include "Core/Common/questions/OBChooseDirectoryDialog.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

using Kind = OBQuestion::Kind;

OBAnswer Chosen(std::vector<std::string> paths)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPaths = std::move(paths);
    return answer;
}

OBDirectory Folder(const std::string& path)
{
    return OBDirectory(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path)));
}

TEST(OMExtensionListed, ComparesTheExtensionAllLowerOrAllUpper)
{
    // ".Txt" is listed in mixed case on purpose. A name's extension is compared wholly lowered or
    // wholly raised, so "Script.Obx" finds ".obx", but neither "notes.txt" nor "notes.TXT" finds
    // ".Txt".
    const std::vector<std::string> listed = {".obx", ".Txt"};
    // Only the last extension of the last path component counts: "archive.obx.bak" and
    // "dir.obx/file" both contain .obx and are still not shown.
    struct Case {
        const char* name;
        bool shown;
    } cases[] = {{"a/Script.obx", true}, {"Script.OBX", true}, {"Script.Obx", true}, {"notes.txt", false},
                 {"notes.TXT", false},   {"Makefile", false},  {"archive.obx.bak", false}, {"dir.obx/file", false}};
    for (const Case& c : cases)
        EXPECT_EQ(OMExtensionListed(c.name, listed), c.shown) << c.name;
}

TEST(OMNavFileChooser, KeepsTheListedFilesOfTheChoice)
{
    ScriptedResponder responder;
    responder.Then(Kind::ChooseFiles, Chosen({"/tmp/a.obx", "/tmp/b.png", "/tmp/c.OBX"}));
    OMNavFileChooser chooser("Open which script?");
    ASSERT_TRUE(chooser.ChooseFiles({".obx"}, true));
    // Three paths were chosen, but b.png is not of a listed type. The other two keep their order,
    // and GetChosenFile gives the first.
    ASSERT_EQ(chooser.GetSelection().size(), 2u);
    EXPECT_EQ(chooser.GetChosenFile().GetPath(), "/tmp/a.obx");
    EXPECT_EQ(chooser.GetSelection()[1].GetPath(), "/tmp/c.OBX");
    EXPECT_EQ(responder.LastAsked().mMessage, "Open which script?");
    EXPECT_TRUE(responder.LastAsked().mAllowMultiple);
}

TEST(OMNavFileChooser, CancelChoosesNothing)
{
    ScriptedResponder responder;
    responder.Then(Kind::ChooseFiles, OBAnswer::kCancel);
    OMNavFileChooser chooser;
    EXPECT_FALSE(chooser.ChooseFiles({".obx"}, false));
    EXPECT_TRUE(chooser.GetSelection().empty());
}

TEST(OBChooseDirectoryDialog, AnswersZeroWithTheChosenFolderAndOneWhenCancelled)
{
    ScriptedResponder responder;
    responder.Then(Kind::ChooseFolder, OBAnswer::kCancel).Then(Kind::ChooseFolder, Chosen({"/var/backups"}));
    OBChooseDirectoryDialog dialog(Folder("/tmp/"), "Backups go to");
    EXPECT_EQ(dialog.Run(), 1);
    // After the cancelled run the directory is still the one passed to the constructor.
    EXPECT_EQ(dialog.GetDirectory().GetPath(), "/tmp/");
    EXPECT_EQ(responder.LastAsked().mFolder, "/tmp/");
    EXPECT_EQ(dialog.Run(), 0);
    // The path was chosen without a closing slash and is given back with one.
    EXPECT_EQ(dialog.GetDirectory().GetPath(), "/var/backups/");
}

TEST(OMAskSaveChanges, AnswersOneToSaveThreeNotToSaveTwoToCancel)
{
    ScriptedResponder responder;
    responder.Then(Kind::SaveChanges, OBAnswer::kOK)
        .Then(Kind::SaveChanges, OBAnswer::kOther)
        .Then(Kind::SaveChanges, OBAnswer::kCancel);
    // OK, other and cancel become 1, 3 and 2, the same numbering as the three-button alert.
    EXPECT_EQ(OMAskSaveChanges(false, "Pilot"), 1);
    EXPECT_EQ(OMAskSaveChanges(true, "Pilot"), 3);
    // The first argument reaches the question as its closing flag; this checks the second call,
    // the one that passed true.
    EXPECT_TRUE(responder.LastAsked().mClosing);
    EXPECT_EQ(OMAskSaveChanges(false, "Pilot"), 2);
    EXPECT_EQ(responder.LastAsked().mText, "Pilot");
    EXPECT_EQ(responder.LastAsked().mTitle, "Ombrel") << "titled as the program's other alerts";
}

} // namespace
