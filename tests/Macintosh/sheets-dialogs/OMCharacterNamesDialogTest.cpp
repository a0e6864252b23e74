// The character names window over a database of its own: the found names in title case with their count, adding
// the stored name to the front script's characters, and a damaged database that leaves the list as it was.
#include "Macintosh/sheets-dialogs/OMCharacterNamesDialog.h"

#include "Common/dialogs/OBNameDatabase.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Macintosh/controls/OMTableView.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "platform/framework/LControls.h"
#include "tests/Core/Common/InstallationIn.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

using Window = OMCharacterNamesDialog;

// "MARY", "marian" and "Mark" under M, nothing else: the index and three names written as the generator does.
std::string ThreeNamesDatabase()
{
    // The names follow the index directly, so slot 12 ('M' - 'A') gets kIndexSize as its offset.
    // No other slot is set.
    OBNameDatabase index;
    index.SetOffset('M' - 'A', OBNameDatabase::kIndexSize);
    OBMemObject memory;
    OBOStream stream(memory);
    stream.WriteObject(index);
    for (const char* name : {"MARY", "marian", "Mark"})
        stream.WriteString(OBNameDatabase::Scramble(name));
    // The size is passed explicitly because a zero byte in the data would otherwise end the string
    // early, and the copy is made before the memory object goes out of scope.
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

// Opens the window over a database in a temporary folder before each test. Lookups go through the
// window's own message handler, and results are read back from its panes or from the script.
class OMCharacterNamesDialogTest : public ScriptDocumentFixture {
protected:
    void SetUp() override
    {
        ScriptDocumentFixture::SetUp();
        // mDisplays stays null when a display manager already exists, so the fixture resets only
        // one it made itself.
        if (!OBDisplayMgr::Instance())
            mDisplays = std::make_unique<OMDisplayMgr>();
        // The installed factory goes first, and its replacement has no owner here: TearDown
        // deletes it through Instance().
        delete OBDirectoryFactory::Instance();
        new InstallationIn(mFolder.Path() + "install/");
        mFolder.Write("install/Data/Names/Name Database.obdat", ThreeNamesDatabase());
        Window::Open();
        ASSERT_NE(Window::Get(), nullptr);
    }
    void TearDown() override
    {
        if (Window* window = Window::Get())
            window->AttemptClose();
        // Work left pending by the close is run while the directory factory and the display
        // manager still exist.
        RunLoop::Instance().RunUntilIdle();
        delete OBDirectoryFactory::Instance();
        ScriptDocumentFixture::TearDown();
        mDisplays.reset();
    }

    static Window& Names() { return *Window::Get(); }
    // The message is sent straight to the window, so the search has finished, or thrown, when this
    // returns.
    static void LookUp(const std::string& text)
    {
        dynamic_cast<LControlPane&>(*Names().FindPaneByID(Window::kNameFieldID)).SetDescriptor(text);
        Names().ListenToMessage(Window::msg_LookUp, nullptr);
    }
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        OMTableView& table = Names().GetTable();
        // Table rows and columns count from 1, so the last row equals the row count.
        for (UInt32 row = 1; row <= table.GetRowCount(); ++row)
            rows.push_back(table.GetCellText({row, 1}));
        return rows;
    }
    static std::string Count()
    {
        return dynamic_cast<LControlPane&>(*Names().FindPaneByID(Window::kCountID)).GetDescriptor();
    }
    static bool AddEnabled() { return Names().FindPaneByID(Window::kAddID)->IsEnabled(); }
    std::vector<std::string> Characters() const
    {
        return OBSmartTypeLists::Names(Script().GetSPText()->Data().Data(), OBSmartTypeLists::kCharacters);
    }

    TemporaryFolder mFolder;
    std::unique_ptr<OMDisplayMgr> mDisplays;
};

TEST_F(OMCharacterNamesDialogTest, ListsTheNamesFoundInTitleCaseWithTheirCountTheFirstSelected)
{
    // "mar" matches whatever the case of the stored name, and the rows keep the order of the
    // database: "marian" becomes "Marian" and stays second.
    LookUp("mar");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Mary", "Marian", "Mark"}));
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Names().GetTable().GetFirstSelectedCell(), (STableCell{1, 1}));

    LookUp("Zed");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(AddEnabled());
}

TEST_F(OMCharacterNamesDialogTest, TheCommandBringsBackTheOneWindow)
{
    Window* first = Window::Get();
    Window::Open();
    EXPECT_EQ(Window::Get(), first);
}

TEST_F(OMCharacterNamesDialogTest, AddsTheStoredNameToTheFrontScriptsCharactersOnce)
{
    LookUp("mary");
    ASSERT_TRUE(AddEnabled());
    Names().ListenToMessage(Window::msg_AddToScript, nullptr);
    // The second message must find the name already there. The script gets the stored "MARY", not
    // the "Mary" shown in the row.
    Names().ListenToMessage(Window::msg_AddToScript, nullptr);
    EXPECT_EQ(Characters(), std::vector<std::string>{"MARY"});
}

TEST_F(OMCharacterNamesDialogTest, AddingWithNoScriptInFrontDoesNothing)
{
    // The fixture's own manager is released first, then any other instance is set aside for the
    // length of this test.
    mDisplays.reset();
    StSingletonSetAside<OBDisplayMgr> none;
    LookUp("mar");
    EXPECT_FALSE(AddEnabled());
    // Sent although the button is disabled, so the handler itself has to cope without a front
    // script.
    Names().ListenToMessage(Window::msg_AddToScript, nullptr);
    EXPECT_TRUE(Characters().empty());
}

TEST_F(OMCharacterNamesDialogTest, ADamagedDatabaseIsToldAndTheListKept)
{
    LookUp("mar");
    // The window is already open, so the next lookup has to read the file again to notice the cut
    // to 120 bytes.
    mFolder.Write("install/Data/Names/Name Database.obdat", ThreeNamesDatabase().substr(0, 120));
    EXPECT_THROW(LookUp("m"), OBException);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Count(), "3");
}

} // namespace
