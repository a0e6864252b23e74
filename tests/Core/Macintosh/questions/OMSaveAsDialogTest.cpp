/*
 * Drives the Save As dialog from the question to the bytes on disk, in a temporary folder and with
 * scripted answers. The fixture's document offers two formats that write their own name, so the
 * file's content shows which one ran. Saving takes one of two paths: through the chosen format,
 * which records the option it was given, or through the document's platform, which records the
 * path. The tests check which path was taken, and that a refused name or a failed write leaves
 * existing files as they were.
 */
#include "Core/Macintosh/questions/OMSaveAsDialog.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBExportPrompt.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Core/Common/OBDocumentFakes.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {

using Kind = OBQuestion::Kind;

// Writes its name into the file, or throws as a failed write would without touching it.
class WritingFormat : public OBSaveAsFormatImp {
public:
    WritingFormat(std::string extension, std::string name) : mExtension(std::move(extension)), mName(std::move(name)) {}
    std::string GetExtension() const override { return mExtension; }
    std::string GetDescription() const override { return mName; }
    void Save(OBDocument*, const OBFileSpec& file, int flag) override
    {
        // Thrown before the stream is opened, because opening it would already empty the file.
        if (mFails)
            throw OBFileException(EACCES);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(file.GetPath()) << mName;
        mFlags.push_back(flag);
    }

    std::string mExtension;
    std::string mName;
    bool mFails = false;
    std::vector<int> mFlags;
};

// Bound to a file of its own when given one.
class Platform : public FakePlatform {
public:
    // An empty path stands for a document that has no file yet, and gives a default file spec.
    OBFileSpec GetFileSpec() const override { return mOwnFile.empty() ? OBFileSpec() : OBFileSpec(mOwnFile); }
    std::string mOwnFile;
};

class CountingPrompts : public OBSaveAsFormatPromptFactory {
public:
    std::unique_ptr<OBSaveAsFormatPrompt> NewPrompt(const std::string& formatName) override
    {
        // Records the format's name, so a test can tell whether a prompt was requested and for
        // which format.
        mNames.push_back(formatName);
        return std::make_unique<OBSaveAsFormatPrompt>();
    }
    std::vector<std::string> mNames;
};

OBAnswer Chosen(const std::string& path, std::int32_t filter = 0)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPaths = {path};
    // The index picks from the filters in the order they were offered, starting at 0, which is the
    // default here.
    answer.mFilterIndex = filter;
    return answer;
}

class OMSaveAsDialogTest : public testing::Test {
protected:
    OMSaveAsDialogTest()
    {
        // Any factory left in place is removed first. The new one is not stored here; the
        // destructor reaches it again through Instance.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        mDocument.Initialize(&mPlatform);
        // The formats share ownership of the two writers, so setting mFails on mText in a test
        // also affects the save that the dialog runs.
        mDocument.mFormats = {OBSaveAsFormat(mText), OBSaveAsFormat(mLayout)};
    }
    ~OMSaveAsDialogTest() override
    {
        delete mPrompts;
        delete OBPreferencesFactory::Instance();
    }

    // Builds the names and extensions from the document's formats in one pass, so both lists have
    // the same order and an index means the same format in each. A document without formats gives
    // two empty lists.
    bool Run(int option = 0)
    {
        std::vector<std::string> names;
        std::vector<std::string> extensions;
        for (const OBSaveAsFormat& format : mDocument.GetSaveAsFormats()) {
            names.push_back(format.GetName());
            extensions.push_back(format.GetExtension());
        }
        OMSaveAsDialog dialog(mDocument, names, extensions, "Save As", {});
        return dialog.Run(option);
    }
    std::string Path(const std::string& name) const { return mFolder.Path() + name; }

    TemporaryFolder mFolder;
    ScriptedResponder mResponder;
    // Not passed to the dialog, yet asked for the prompts, so creating it is enough to put it in
    // use. The fixture deletes it.
    CountingPrompts* mPrompts = new CountingPrompts;
    std::shared_ptr<WritingFormat> mText = std::make_shared<WritingFormat>("txt", "Text Only (.txt)");
    // Both formats use the extension txt, so the name of the file cannot decide between them; only
    // the chosen filter can.
    std::shared_ptr<WritingFormat> mLayout = std::make_shared<WritingFormat>("txt", "Text with Layout (.txt)");
    Platform mPlatform;
    // Declared after the platform it is initialized with, and therefore destroyed before it.
    PlainDocument mDocument;
};

TEST_F(OMSaveAsDialogTest, OffersTheFormatsInOrderAndSavesInTheOneChosenWithTheOption)
{
    // Filter 1 is the second format, so mLayout has to write the file and mText must stay unused.
    mResponder.Then(Kind::SaveAs, Chosen(Path("Notes.txt"), 1));
    EXPECT_TRUE(Run(3));
    const OBQuestion& asked = mResponder.LastAsked();
    EXPECT_EQ(asked.mTitle, "Save As");
    EXPECT_EQ(asked.mText, "Pilot.obx");
    EXPECT_EQ(asked.mFilters, (std::vector<OBFileFilter>{{"Text Only (.txt)", {".txt"}},
                                                         {"Text with Layout (.txt)", {".txt"}}}));
    EXPECT_EQ(TemporaryFolder::Read(Path("Notes.txt")), "Text with Layout (.txt)");
    EXPECT_EQ(mLayout->mFlags, std::vector<int>{3});
    EXPECT_TRUE(mText->mFlags.empty());
    EXPECT_EQ(mPrompts->mNames, std::vector<std::string>{"Text with Layout (.txt)"});

    mResponder.Then(Kind::SaveAs, OBAnswer::kCancel);
    EXPECT_FALSE(Run());
    // The count is still 1 from the first run: a cancel saves nothing.
    EXPECT_EQ(mLayout->mFlags.size(), 1u);
}

TEST_F(OMSaveAsDialogTest, ANameTheFileSystemRefusesIsAskedAgainAndAColonIsAnOrdinaryCharacter)
{
    for (const char* refused : {"", ".", ".."}) {
        // Each round asks three times: the refused name, the alert, then a name that works. From
        // the second round on, that file already exists and is replaced without a further
        // question.
        mResponder.Then(Kind::SaveAs, Chosen(Path(refused)))
            .Then(Kind::Alert, OBAnswer::kOK)
            .Then(Kind::SaveAs, Chosen(Path("Act: One.txt")));
        EXPECT_TRUE(Run()) << '"' << refused << '"';
        // The responder keeps the questions of all rounds, so they are counted from the end: the
        // repeated prompt is last and the alert just before it.
        EXPECT_EQ(mResponder.Asked().end()[-2].mMessage, OBGetResString({"Core", 91}));
        // The prompt reopens in the same folder, whose path it holds without the closing slash.
        EXPECT_EQ(mResponder.LastAsked().mFolder + "/", mFolder.Path());
    }
    EXPECT_EQ(TemporaryFolder::Read(Path("Act: One.txt")), "Text Only (.txt)");
}

TEST_F(OMSaveAsDialogTest, AFileThatMayNotBeReplacedIsNamedAndAnotherAskedFor)
{
    const std::string locked = mFolder.Write("Locked.txt", "OLD");
    ::chmod(locked.c_str(), 0444);
    // The file is read-only by now, so the choice is answered with an alert and the prompt
    // returns, which the scripted cancel ends.
    mResponder.Then(Kind::SaveAs, Chosen(locked)).Then(Kind::Alert, OBAnswer::kOK).Then(Kind::SaveAs, OBAnswer::kCancel);
    EXPECT_FALSE(Run());
    EXPECT_EQ(mResponder.Asked()[1].mMessage,
              OBGetResString({"Core", 89}) + "Locked.txt" + OBGetResString({"Core", 90}));
    EXPECT_EQ(mResponder.LastAsked().mText, "Locked.txt");
    EXPECT_EQ(TemporaryFolder::Read(locked), "OLD");
}

TEST_F(OMSaveAsDialogTest, AFailedSaveOverAnotherFileLeavesItAsItWasAndSaysWhy)
{
    const std::string other = mFolder.Write("Other.txt", "OLD");
    mText->mFails = true;
    // Only one prompt is queued: unlike a refused name, a failed save ends the dialog once its
    // alert is answered.
    mResponder.Then(Kind::SaveAs, Chosen(other)).Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(Run());
    // The EACCES thrown by the format is reported as a permission error, and the message names the
    // document, not the file chosen.
    EXPECT_EQ(mResponder.LastAsked().mMessage, OBSaveErrorMessage(kPermissionError, "Pilot.obx"));
    EXPECT_EQ(TemporaryFolder::Read(other), "OLD");
}

TEST_F(OMSaveAsDialogTest, SavingOntoTheDocumentsOwnFileIsItsOwnSave)
{
    mPlatform.mOwnFile = mFolder.Write("Pilot.txt", "OLD");
    mResponder.Then(Kind::SaveAs, Chosen(mPlatform.mOwnFile));
    EXPECT_TRUE(Run());
    // The chosen path is the document's own file, so the save goes through the platform, and the
    // txt format is not called although the extension fits it.
    EXPECT_EQ(mPlatform.mSavedAs, std::vector<std::string>{mPlatform.mOwnFile});
    EXPECT_TRUE(mText->mFlags.empty());
}

TEST_F(OMSaveAsDialogTest, ADocumentWithoutFormatsIsSavedInItsOwnFormWithoutAPrompt)
{
    // With no formats there are no filters to offer, and the platform saves under the chosen path.
    mDocument.mFormats.clear();
    mResponder.Then(Kind::SaveAs, Chosen(Path("Pilot.obx")));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(mResponder.LastAsked().mFilters.empty());
    EXPECT_EQ(mPlatform.mSavedAs, std::vector<std::string>{Path("Pilot.obx")});
    EXPECT_TRUE(mPrompts->mNames.empty());
}

} // namespace
