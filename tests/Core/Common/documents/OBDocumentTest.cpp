/*
 * Tests documents from listing and naming to the choice of a format in the save panel, along with
 * the stored lock flag and the guard around text updates. Fakes stand in for the platform, the
 * dialogs and the user's answers, and record what the document passes to them. Formats are handed
 * to the document in a list, and both the dialog entries and the lookup of the chosen format are
 * derived from it.
 */
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/documents/OBSaveAsDialog.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/Core/Common/OBDocumentFakes.h"
#include "tests/support/MemoryText.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// Remembers where it was asked to save, and with which flag.
class RecordingFormat : public OBSaveAsFormatImp {
public:
    explicit RecordingFormat(std::string extension) : mExtension(std::move(extension)) {}
    std::string GetExtension() const override { return mExtension; }
    std::string GetDescription() const override { return "Format " + mExtension; }
    void Save(OBDocument*, const OBFileSpec& file, int flag) override
    {
        mPath = file.GetPath();
        mFlag = flag;
    }
    std::string mExtension;
    std::string mPath;
    // Stays at -1 until Save is called, which tells an unused format from one saved with flag 0.
    int mFlag = -1;
};

bool Listed(const OBDocument* document)
{
    const auto& list = OBDocument::GetDocumentList();
    return std::find(list.begin(), list.end(), document) != list.end();
}

OBAnswer SaveFileAnswer(const std::string& path)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPaths = {path};
    return answer;
}

TEST(OBDocument, IsListedFromInitialisationUntilItGoes)
{
    FakePlatform platform;
    auto never = std::make_unique<PlainDocument>();
    // A copy of the list, not a reference, so later comparisons are made against this moment.
    // Documents left by others do not disturb the test.
    const auto listedBefore = OBDocument::GetDocumentList();
    never.reset();
    // A document that was never initialised is not in the list, and destroying it must not remove
    // anything else.
    EXPECT_EQ(OBDocument::GetDocumentList(), listedBefore);

    auto first = std::make_unique<PlainDocument>();
    auto second = std::make_unique<PlainDocument>();
    EXPECT_FALSE(Listed(first.get()));
    first->Initialize(&platform);
    second->Initialize(&platform);
    EXPECT_TRUE(Listed(first.get()) && Listed(second.get()));
    first.reset();
    EXPECT_TRUE(Listed(second.get()));
    // Only the destroyed document has left; the one initialised after it keeps its place.
    EXPECT_EQ(OBDocument::GetDocumentList().size(), listedBefore.size() + 1);
    second.reset();
    EXPECT_EQ(OBDocument::GetDocumentList(), listedBefore);
}

TEST(OBDocument, BaseNameDropsOnlyTheLastExtensionOfFormOne)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    struct Case {
        const char* name;
        int form;
        const char* base;
    } cases[] = {{"Pilot.obx", 1, "Pilot"},     {"Pilot.draft.obx", 1, "Pilot.draft"}, {"Pilot", 1, "Pilot"},
                 {"Pilot.obx", 0, "Pilot.obx"}, {"Pilot.obx", 2, "Pilot.obx"}};
    // With form 1, "Pilot.draft.obx" loses just ".obx", and a name without a dot is returned
    // whole. Forms 0 and 2 return the name unchanged.
    for (const Case& c : cases) {
        platform.mName = c.name;
        EXPECT_EQ(document.GetBaseName(c.form), c.base) << c.name << " form " << c.form;
    }
}

TEST(OBDocument, TheBaseHasNoFormatsAndNoCommandButRevert)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    EXPECT_FALSE(document.HasExportFormats());
    // A failed lookup gives a usable format with an empty extension, so callers test the extension
    // and not a null pointer.
    EXPECT_EQ(document.FindSaveAsFormat("obx").GetExtension(), "");
    EXPECT_EQ(document.FindExportFormat("txt").GetName(), "");
    OBCommand other = document.MakeCommand(8);
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_FALSE(other.Execute());
    EXPECT_FALSE(document.MakeCommand(kCmdRevert).IsEmpty());
    ScriptedResponder responder;
    EXPECT_FALSE(document.Export());
}

TEST(OBDocument, AnInitialisedDocumentStartsUnlockedAndNotFromATemplate)
{
    FakePlatform platform;
    PlainDocument document;
    // Holds only until Initialize is called, so it has to be checked before that.
    EXPECT_TRUE(document.UsesDisplayDefaults());
    document.Initialize(&platform);
    EXPECT_FALSE(document.UsesDisplayDefaults());
    EXPECT_FALSE(document.IsStationery());
    EXPECT_FALSE(document.IsLocked());
    document.SetLocked(true);
    // The lock is kept in the security object, so both ways of asking agree.
    EXPECT_TRUE(document.GetSecurity().IsLocked());
}

// Records what the document handed to its save-as dialog, and answers as told.
class RecordingDialogFactory : public OBCommonDialogFactory {
public:
    struct Made {
        std::vector<std::string> names;
        std::vector<std::string> extensions;
        std::string title;
        std::string fileName;
        // Starts at -1 so that an option of 0 proves that Run was called.
        int option = -1;
    };
    class Dialog : public OBSaveAsDialog {
    public:
        Dialog(OBDocument& document, Made& made, bool saves)
            : OBSaveAsDialog(document, made.names, made.extensions), mMade(made), mSaves(saves)
        {
        }
        bool Run(int option) override
        {
            mMade.option = option;
            return mSaves;
        }

    private:
        // Refers to the factory's record, so the option can still be read after the document has
        // destroyed the dialog.
        Made& mMade;
        bool mSaves;
    };

    std::unique_ptr<OBSaveAsDialog> CreateSaveAsDialog(OBDocument& document, std::vector<std::string> names,
                                                       std::vector<std::string> extensions, const std::string& title,
                                                       const std::string& fileName) override
    {
        // Option is left out and falls back to -1, which clears the value of an earlier dialog.
        // The arguments are moved from here, so the dialog below is built from the record.
        mMade = {std::move(names), std::move(extensions), title, fileName};
        return std::make_unique<Dialog>(document, mMade, mSaves);
    }

    std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& /*document*/) override { return nullptr; }
    bool RunFontDialog(OBFontDesc& /*desc*/) override { return false; }

    Made mMade;
    bool mSaves = true;
};

TEST(OBDocument, SaveAsOffersTheFormatsByNameAndExtensionInTheirOrderAndAnswersTheDialogsResult)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    auto obx = std::make_shared<RecordingFormat>("obx");
    auto txt = std::make_shared<RecordingFormat>("txt");
    document.mFormats = {OBSaveAsFormat(obx), OBSaveAsFormat(txt)};
    // The document is never given the factory; constructing it is enough to put it in use. It is
    // deleted by hand once the dialogs are done.
    auto* factory = new RecordingDialogFactory;
    EXPECT_TRUE(document.SaveAs());
    EXPECT_EQ(factory->mMade.names, (std::vector<std::string>{"Format obx", "Format txt"}));
    EXPECT_EQ(factory->mMade.extensions, (std::vector<std::string>{"obx", "txt"}));
    EXPECT_EQ(factory->mMade.title, "Save As");
    EXPECT_EQ(factory->mMade.fileName, "");
    EXPECT_EQ(factory->mMade.option, 0);
    // The dialog is made anew for each SaveAs, so the changed answer applies to the next call.
    factory->mSaves = false;
    EXPECT_FALSE(document.SaveAs());
    delete factory;

    // This lookup goes by the description shown to the user; the bare extension "txt" finds
    // nothing.
    EXPECT_EQ(document.FindSaveAsFormatNamed("Format txt").GetExtension(), "txt");
    EXPECT_EQ(document.FindSaveAsFormatNamed("txt").GetExtension(), "");
}

TEST(OBDocument, ThePanelOffersEachFormatByNameAndTheChosenExtensionOrKindPicksIt)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    auto obx = std::make_shared<RecordingFormat>("obx");
    auto txt = std::make_shared<RecordingFormat>("txt");
    document.mFormats = {OBSaveAsFormat(obx), OBSaveAsFormat(txt)};
    ScriptedResponder responder;
    // The extension is in capitals on purpose: it has to match "txt" regardless of case, while the
    // path reaches the format as typed.
    responder.Then(Kind::SaveAs, SaveFileAnswer("/tmp/Notes.TXT"));
    EXPECT_TRUE(document.RunSaveDialog(document.mFormats, {}, "Export", false));
    EXPECT_EQ(txt->mPath, "/tmp/Notes.TXT");
    // The last argument of RunSaveDialog arrives at the format as its flag: false as 0 here, true
    // as 1 below.
    EXPECT_EQ(txt->mFlag, 0);
    EXPECT_EQ(obx->mPath, "");
    EXPECT_EQ(responder.LastAsked().mTitle, "Export");
    EXPECT_EQ(responder.LastAsked().mFilters,
              (std::vector<OBFileFilter>{{"Format obx", {".obx"}}, {"Format txt", {".txt"}}}));
    // The file is written by the chosen format alone; the platform document is not told of a save.
    EXPECT_TRUE(platform.mSavedAs.empty());

    OBAnswer unnamed = SaveFileAnswer("/tmp/Notes");
    // The index counts from 0, so 1 is the txt format. It decides only because "/tmp/Notes" has no
    // extension to go by.
    unnamed.mFilterIndex = 1;
    responder.Then(Kind::SaveAs, unnamed);
    EXPECT_TRUE(document.RunSaveDialog(document.mFormats, {}, "Export", true));
    EXPECT_EQ(txt->mPath, "/tmp/Notes") << "a name of no listed kind takes the kind chosen in the panel";
    EXPECT_EQ(txt->mFlag, 1);
}

TEST(OBDocumentSecurity, IsStoredAsOneTwoByteValue)
{
    OBMemObject memory;
    OBOStream output(memory);
    OBDocumentSecurity(true).Write(output);
    ASSERT_EQ(memory.GetSize(), 2);
    // The value 1 sits in the second byte, so the more significant byte is written first.
    EXPECT_EQ(memory.GetData()[1], 1);

    memory.SetPosition(0);
    OBIStream input(memory);
    OBDocumentSecurity read;
    read.Read(input);
    EXPECT_TRUE(read.IsLocked());
    EXPECT_EQ(read.GetID(), -1);
}

class CountingText : public MemoryText {
public:
    CountingText() : MemoryText("") {}
    void BeginUpdate() override { mCalls.push_back("begin"); }
    void EndUpdate(int refresh) override { mCalls.push_back("end " + std::to_string(refresh)); }
    std::vector<std::string> mCalls;
};

TEST(OBTextUpdateGuard, NestedGuardsCloseInnermostFirstWithTheirOwnFlag)
{
    CountingText text;
    {
        // Locals are destroyed in reverse order, so inner ends first with flag 0 and outer follows
        // with 1. Each guard makes its own begin and end call, even when nested.
        OBTextUpdateGuard outer(text, 1);
        OBTextUpdateGuard inner(text, 0);
    }
    EXPECT_EQ(text.mCalls, (std::vector<std::string>{"begin", "begin", "end 0", "end 1"}));
}

} // namespace
