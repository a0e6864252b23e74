/*
 * Tests the save format wrapper, the prompt shown on export and the revert command. The wrapper
 * decides whether its implementation gets to save at all. The prompt is shown depending on a
 * stored preference, which the user's answer updates. The revert command closes a modified
 * document without saving and hands its file to a callback that opens it again. The fakes count or
 * record the calls, and the files involved lie in temporary folders.
 */
#include "Core/Common/documents/OBSaveAsFormat.h"

#include "Core/Common/documents/OBExportPrompt.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/documents/OBRevertCommand.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

class CountingFormat : public OBSaveAsFormatImp {
public:
    CountingFormat(std::string extension, std::string description)
        : mExtension(std::move(extension)), mDescription(std::move(description))
    {
    }
    std::string GetExtension() const override { return mExtension; }
    std::string GetDescription() const override { return mDescription; }
    void Save(OBDocument*, const OBFileSpec&, int flag) override { mFlags.push_back(flag); }

    std::vector<int> mFlags;

private:
    std::string mExtension;
    std::string mDescription;
};

TEST(OBSaveAsFormat, SavesOnlyInANamedFormatAndPassesTheFlagOn)
{
    struct Case {
        const char* extension;
        const char* description;
        std::vector<int> saved;
    };
    // Both extension and description must be present. With either one empty, Save returns without
    // reaching the implementation, so no flag is recorded.
    for (const Case& c : {Case{"txt", "Text", {7}}, Case{"txt", "", {}}, Case{"", "Text", {}}}) {
        auto format = std::make_shared<CountingFormat>(c.extension, c.description);
        // The fake touches neither document nor file, so a null document and a path that does not
        // exist will do.
        OBSaveAsFormat(format).Save(nullptr, OBFileSpec("/nonexistent/x"), 7);
        EXPECT_EQ(format->mFlags, c.saved) << c.extension << "/" << c.description;
    }
}

TEST(OBSaveAsFormat, TheNullFormatIsNamelessAndWritesNothing)
{
    TemporaryFolder folder;
    // Stands in where no real format applies: it can be asked and told to save like any other, but
    // creates no file.
    OBSaveAsFormat none(std::make_shared<OBNullSaveAsFormat>());
    EXPECT_EQ(none.GetExtension(), "");
    EXPECT_EQ(none.GetName(), "");
    EXPECT_NO_THROW(none.Save(nullptr, OBFileSpec(folder.Path() + "x.txt"), 0));
    EXPECT_FALSE(OBFileSpec(folder.Path() + "x.txt").Exists());
}

class ScriptedPrompt : public OBSaveAsFormatPrompt {
public:
    // The counter belongs to the factory, because each prompt is handed over to the caller and is
    // gone before the test looks at the count.
    ScriptedPrompt(int& shown, bool notAgain) : mShown(shown), mNotAgain(notAgain) {}
    void Show() override { ++mShown; }
    bool ShouldNotShowAgain() const override { return mNotAgain; }

private:
    int& mShown;
    bool mNotAgain;
};

class ScriptedPrompts : public OBSaveAsFormatPromptFactory {
public:
    std::unique_ptr<OBSaveAsFormatPrompt> NewPrompt(const std::string& formatName) override
    {
        mNames.push_back(formatName);
        return std::make_unique<ScriptedPrompt>(mShown, mNotAgain);
    }
    int mShown = 0;
    bool mNotAgain = false;
    std::vector<std::string> mNames;
};

// Gives each test its own preferences and prompts. Both factories are reached through shared
// access and not passed as arguments, so they are set up here and deleted again afterwards.
class OBExportPromptTest : public testing::Test {
protected:
    OBExportPromptTest()
    {
        // The current factory has to go before the new one takes its place. The members already
        // exist when this body runs, so the temporary folder is ready by then.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
    }
    ~OBExportPromptTest() override
    {
        delete mPrompts;
        // Runs before the members are destroyed, so the folder is still there while the factory is
        // taken down.
        delete OBPreferencesFactory::Instance();
    }

    // Tells three cases apart: nothing stored, stored as true and stored as false.
    std::optional<bool> Stored() const
    {
        if (!OBPreference().Exists("Show Export To PDF"))
            return std::nullopt;
        bool value = true;
        OBPreference().GetBool("Show Export To PDF", value);
        return value;
    }

    TemporaryFolder mFolder;
    ScriptedPrompts* mPrompts = new ScriptedPrompts;
};

TEST_F(OBExportPromptTest, ShownUntilTheUserAsksNotToSeeItAgain)
{
    OBShowExportPrompt("PDF");
    EXPECT_EQ(mPrompts->mShown, 1);
    EXPECT_EQ(mPrompts->mNames, std::vector<std::string>{"PDF"});
    // Showing the prompt stores the answer even when the user has no objection, so the preference
    // exists from the first time on.
    EXPECT_EQ(Stored(), true);
    mPrompts->mNotAgain = true;
    OBShowExportPrompt("PDF");
    EXPECT_EQ(Stored(), false);
    // The stored false suppresses the prompt, so the count stays at 2 and the preference is not
    // changed back.
    OBShowExportPrompt("PDF");
    EXPECT_EQ(mPrompts->mShown, 2);
    EXPECT_EQ(Stored(), false);
}

class RevertibleDocument : public OBRevertibleDocument {
public:
    RevertibleDocument(std::string path, bool modified) : mPath(std::move(path)), mModified(modified) {}
    bool IsModified() const override { return mModified; }
    OBFileSpec GetFileSpec() const override { return OBFileSpec(mPath); }
    void CloseWithoutSaving() override { mClosed = true; }

    std::string mPath;
    bool mModified;
    bool mClosed = false;
};

struct Status : OBCommandUIObjectImp {
    // Writes through a reference, since the status object is owned and hidden by the
    // OBCommandUIObject.
    explicit Status(bool& enabled) : mEnabled(enabled) {}
    void SetText(const std::string&) override {}
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool) override {}
    std::int32_t GetCommand() const override { return 7; }
    bool& mEnabled;
};

TEST(OBRevertCommand, RevertsOnlyAModifiedDocumentWithAFileOnDisk)
{
    TemporaryFolder folder;
    const std::string saved = folder.Write("Pilot.obx", "FADE IN:");
    struct Case {
        const char* name;
        std::string path;
        bool modified;
        bool reverts;
    };
    // Untitled is modified, but its path was never written to disk; the second has a file but no
    // changes. Only the third meets both conditions.
    for (const Case& c : {Case{"untitled", folder.Path() + "Untitled", true, false},
                          Case{"unchanged", saved, false, false}, Case{"changed", saved, true, true}}) {
        RevertibleDocument document(c.path, c.modified);
        std::vector<std::string> reopened;
        OBRevertCommand revert(document, [&](const OBFileSpec& file) { reopened.push_back(file.GetPath()); });
        // Starts as the opposite of the expected value, so the check fails if UpdateStatus leaves
        // it alone.
        bool enabled = !c.reverts;
        OBCommandUIObject status(std::make_unique<Status>(enabled));
        // True in all three cases: the command answers the query even when it reports itself
        // disabled.
        EXPECT_TRUE(revert.UpdateStatus(status));
        EXPECT_EQ(enabled, c.reverts) << c.name;
        EXPECT_EQ(revert.Execute(), c.reverts) << c.name;
        EXPECT_EQ(document.mClosed, c.reverts) << c.name;
        // The callback gets the path of the document just closed, exactly once, and is not called
        // when nothing is reverted.
        EXPECT_EQ(reopened, c.reverts ? std::vector<std::string>{saved} : std::vector<std::string>{}) << c.name;
        // Once closed, the document is no longer the command's to revert.
        EXPECT_FALSE(revert.Execute());
    }
}

} // namespace
