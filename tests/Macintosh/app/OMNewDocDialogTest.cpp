// The New document dialog over a stationery folder of the test's own: the categories and their icons, the list of a
// category's templates, and the ways of choosing one.
#include "Macintosh/app/OMNewDocDialog.h"

#include "Core/Common/files/OBPosixDirectoryFactory.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Macintosh/questions/OMDialogFactory.h"
#include "Macintosh/app/OMTemplateControl.h"
#include "Macintosh/app/OMTemplateControlTable.h"
#include "Macintosh/app/OMTemplateDataBrowser.h"
#include "Macintosh/app/OMTemplateDataItem.h"
#include "platform/framework/LWindow.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/DataBrowserRows.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Step = ScriptedResponder::DialogStep;

// The installation's standard folders, but for a stationery folder of the test's.
class StationeryIn : public OBPosixDirectoryFactory {
public:
    explicit StationeryIn(std::string path) : mPath(std::move(path)) {}
    // The last part of the path is a placeholder for a file name: the folder is taken from a
    // file's specification, so some name has to follow it.
    OBDirectorySpec GetStationeryFolder() override { return OBFileSpec(mPath + "/any").GetDirectory(); }

private:
    std::string mPath;
};

class OMNewDocDialogTest : public ScriptDocumentFixture {
protected:
    void SetUp() override
    {
        ScriptDocumentFixture::SetUp();
        if (!OBDialogFactory::Instance())
            mDialogs = std::make_unique<OMDialogFactory>();
        // The directory factory is one shared instance, so the present one goes before its
        // replacement is made. The new object is kept in no variable here; TearDown reaches it
        // through Instance().
        delete OBDirectoryFactory::Instance();
        new StationeryIn(mFolder.Path() + "Stationery");
        // The default template lives in settings shared by the whole process, and choosing a
        // template in the dialog overwrites it.
        mKeptStationery = OBAppPrefs::Instance().mDefaultStationery;
    }
    void TearDown() override
    {
        // The setting goes back first, then the folder factory and any dialog factory made here
        // are dropped, and the base fixture is taken down last, the reverse of SetUp.
        OBAppPrefs::Instance().mDefaultStationery = mKeptStationery;
        delete OBDirectoryFactory::Instance();
        mDialogs.reset();
        ScriptDocumentFixture::TearDown();
    }

    // Writes files below the stationery folder, where the first part of each name is the category.
    // Tests call it before they make a dialog, which lists its categories as soon as it is
    // constructed.
    void Stationery(const std::vector<std::string>& files) const
    {
        for (const std::string& file : files)
            mFolder.Write("Stationery/" + file, "template");
    }
    std::string PathOf(const std::string& file) const { return mFolder.Path() + "Stationery/" + file; }

    static OMNewDocDialog& Of(const OBModalDialog& dialog)
    {
        // A scripted step hands over a const dialog, but selecting a row changes it. The dialogs
        // in these tests are not const objects, so the cast is allowed; a dialog of another class
        // would throw std::bad_cast.
        return const_cast<OMNewDocDialog&>(dynamic_cast<const OMNewDocDialog&>(dialog));
    }
    static std::string Categories(const OMNewDocDialog& dialog)
    {
        // Joins the names with spaces and puts a star after a selected one, so that order and
        // selection are checked in one comparison, as in "misc* SCRIPTS TV Templates".
        std::string names;
        for (const OMTemplateControl* control : dialog.GetControls().GetControls())
            names += (names.empty() ? "" : " ") + control->GetName() + (control->IsSelected() ? "*" : "");
        return names;
    }
    static std::string Templates(const OMNewDocDialog& dialog)
    {
        std::string names;
        // Rows count from 1, so the last one equals the item count.
        for (UInt32 row = 1; row <= dialog.GetBrowser().GetItemCount(); ++row)
            names += (names.empty() ? "" : " ") + DataBrowserRows::Text(dialog.GetBrowser(), row);
        return names;
    }
    static void SelectTemplate(OMNewDocDialog& dialog, UInt32 row)
    {
        // The browser selects by item, so the row number is translated first.
        dialog.GetBrowser().SelectItem(dialog.GetBrowser().ItemAtRow(row));
    }

    TemporaryFolder mFolder;
    OBFileSpec mKeptStationery;
    // Set only when no dialog factory existed before the test; otherwise it stays empty and
    // TearDown leaves the existing one alone.
    std::unique_ptr<OMDialogFactory> mDialogs;
};

TEST_F(OMNewDocDialogTest, CategoriesAndTemplatesSortByNameLeavingHiddenFilesAndSubfolders)
{
    // The mixed case shows that sorting ignores it: by character code SCRIPTS would come before
    // misc. The file beside the folders makes no category, and the dot names and the subfolder's
    // file stay out. Memo.obtx is listed although its extension differs from the others.
    Stationery({"SCRIPTS/b.obxt", "SCRIPTS/A.obxt", "SCRIPTS/.hidden.obxt", "SCRIPTS/Sub/inner.obxt", "misc/Memo.obtx",
                "TV Templates/Pilot.obxt", ".hidden/x.obxt", "loose.obxt"});
    OMNewDocDialog dialog(&mApp);
    // The first category in the sorted order starts out selected, and its templates fill the list.
    EXPECT_EQ(Categories(dialog), "misc* SCRIPTS TV Templates");
    const std::vector<OMTemplateControl*>& controls = dialog.GetControls().GetControls();
    EXPECT_EQ(controls[0]->GetIconName(), "appicon");
    EXPECT_EQ(controls[1]->GetIconName(), "Film_Template");
    EXPECT_EQ(controls[2]->GetIconName(), "TV_Template");
    for (const OMTemplateControl* control : controls)
        EXPECT_TRUE(control->HasIcon()) << control->GetIconName();
    EXPECT_EQ(controls[1]->GetFrame().left, controls[0]->GetFrame().right + OMTemplateControlTable::kSpacing);
    EXPECT_EQ(controls[1]->GetFrame().Width(), OMTemplateControl::kWidth);
    EXPECT_EQ(Templates(dialog), "Memo.obtx");

    // A click on the second category deselects the first and replaces the list.
    LWindow& window = dialog.GetDialog();
    window.Show();
    // The click takes a point in the port's coordinates, so the frame is converted first; ten to
    // the right of and below its corner lies inside the control.
    const Drawing::Rect second = controls[1]->CalcPortFrameRect();
    EventRecord click{};
    controls[1]->Click(click, {second.left + 10, second.top + 10});
    EXPECT_EQ(Categories(dialog), "misc SCRIPTS* TV Templates");
    EXPECT_EQ(Templates(dialog), "A.obxt b.obxt");
}

TEST(OMTemplateControlTest, IconsGoByTheFolderNameInAnyCase)
{
    // The whole folder name has to match, apart from case: "Scripts 2" falls back to the general
    // icon just as Misc does.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Scripts", "Film_Template"},          {"tv TEMPLATES", "TV_Template"},
        {"Text Documents", "Text_Template"},   {"GRAPHIC novels", "GraphicNovel_Template"},
        {"Misc", "appicon"},                   {"Scripts 2", "appicon"},
    };
    for (const auto& [folder, icon] : cases)
        EXPECT_EQ(OMTemplateControl::IconNameFor(folder), icon) << folder;
}

TEST_F(OMNewDocDialogTest, OKOnATemplateChoosesItAndMakesItTheDefaultAtOnce)
{
    Stationery({"Scripts/Screenplay.obxt", "Scripts/Sitcom.obxt"});
    // These steps are carried out while Run() shows the dialog, so they have to be queued before
    // it.
    mResponder.ThenDialog({Step()
                               .Look([](const OBModalDialog& dialog) {
                                   EXPECT_FALSE(dialog.IsEnabled(OMNewDocDialog::kOKButtonID));
                                   // Row 2 is Sitcom.obxt, which sorts after Screenplay.obxt. The
                                   // checks around this line show that selecting it is what
                                   // enables OK.
                                   SelectTemplate(Of(dialog), 2);
                                   EXPECT_TRUE(dialog.IsEnabled(OMNewDocDialog::kOKButtonID));
                               })
                               .Send(OBModalDialog::kOK)});
    OMNewDocDialog dialog(&mApp);
    EXPECT_EQ(dialog.Run().GetPath(), PathOf("Scripts/Sitcom.obxt"));
    EXPECT_EQ(OBAppPrefs::Instance().mDefaultStationery.GetPath(), PathOf("Scripts/Sitcom.obxt"));
    // Stored already: settings read afresh have it.
    EXPECT_EQ(OBAppPrefs().mDefaultStationery.GetPath(), PathOf("Scripts/Sitcom.obxt"));

    // Cancel leaves the default as it was.
    mResponder.ThenDialog({Step()
                               .Look([](const OBModalDialog& dialog) { SelectTemplate(Of(dialog), 1); })
                               .Send(OBModalDialog::kCancel)});
    // An empty path is the answer to Cancel. Row 1 was selected beforehand, so this also shows
    // that selecting alone does not change the default.
    EXPECT_TRUE(OMNewDocDialog(&mApp).Run().GetPath().empty());
    EXPECT_EQ(OBAppPrefs::Instance().mDefaultStationery.GetPath(), PathOf("Scripts/Sitcom.obxt"));
}

TEST_F(OMNewDocDialogTest, TheListAsksForOKOnReturnEnterOrADoubleClickAndForCloseOnEscape)
{
    Stationery({"Scripts/Screenplay.obxt", "Scripts/Sitcom.obxt"});
    OMNewDocDialog dialog(&mApp);
    dialog.GetDialog().Show();
    OMTemplateDataBrowser& list = dialog.GetBrowser();
    struct : LListener {
        void ListenToMessage(MessageT message, void*) override
        {
            // The list may broadcast other messages, for instance about the selection; only the
            // two under test are kept, so the sequence can be compared exactly.
            if (message == OMTemplateDataBrowser::msg_OK || message == OMTemplateDataBrowser::msg_Close)
                heard.push_back(message);
        }
        std::vector<MessageT> heard;
    } recorder;
    list.AddListener(&recorder);
    SelectTemplate(dialog, 1);
    QTreeView& tree = DataBrowserRows::Tree(list);
    QTest::keyClick(&tree, Qt::Key_Return);
    QTest::keyClick(&tree, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&tree, Qt::Key_Escape);
    DataBrowserRows::DoubleClick(list, 2, LDataBrowserItem::kNameProperty);
    // In order: Return gives 900, the keypad's Enter 900, Escape 4 and the double click 900. The
    // first three leave the dialog open, since the list only asks and this listener does not close
    // anything.
    EXPECT_EQ(recorder.heard, (std::vector<MessageT>{900, 900, 4, 900}));
    // The double click landed on row 2 while row 1 was selected, so it has to move the selection
    // as well as ask for OK.
    EXPECT_EQ(list.GetSelectionAnchor(), list.ItemAtRow(2));
    EXPECT_TRUE(static_cast<OMTemplateDataItem*>(list.ItemAtRow(2))->IsSelected());
    EXPECT_FALSE(static_cast<OMTemplateDataItem*>(list.ItemAtRow(1))->IsSelected());
}

TEST_F(OMNewDocDialogTest, WithoutStationeryNothingIsListedAndOKStaysDisabled)
{
    // No template was written, so the stationery folder itself does not exist; the dialog has to
    // open all the same.
    OMNewDocDialog dialog(&mApp);
    EXPECT_TRUE(dialog.GetControls().GetControls().empty());
    EXPECT_EQ(dialog.GetBrowser().GetItemCount(), 0u);
    EXPECT_FALSE(dialog.IsEnabled(OMNewDocDialog::kOKButtonID));
}

TEST_F(OMNewDocDialogTest, ARowThatIsNoTemplateIsRefusedWithAnAlertAndTheDialogStays)
{
    Stationery({"Scripts/Screenplay.obxt"});
    OMNewDocDialog dialog(&mApp);
    // OK without a chosen row does nothing.
    dialog.Send(OBModalDialog::kOK);
    // An item of the base class stands for a row without a template behind it. Its address is
    // taken before the move, which leaves the unique pointer empty.
    auto odd = std::make_unique<LDataBrowserItem>();
    const LDataBrowserItem* row = odd.get();
    dialog.GetBrowser().AddItem(std::move(odd));
    dialog.GetBrowser().SelectItem(row);
    // Queued only after the first OK, so that the one answer belongs to the alert that the odd row
    // causes.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    dialog.Send(OBModalDialog::kOK);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "To confirm, type \"OK\"");
    // The refusal leaves OK disabled.
    EXPECT_FALSE(dialog.IsEnabled(OMNewDocDialog::kOKButtonID));
}

} // namespace
