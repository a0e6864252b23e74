/*
 * Works the program's own find panel through its real Qt widgets and checks what it does to the
 * script. Menu commands open the panel on its Find or Go To side; typing and clicking then go to
 * controls looked up by their IDs, and the results are read from the selection, the labels and the
 * controller. The panel is a single shared instance, so the helpers that reach it are static and
 * ask for it anew each time. Control and controller must agree, so several tests set one side and
 * read the other.
 */
#include "Macintosh/palettes/OMFindDialog.h"

#include "Common/dialogs/OBFindReplaceDialog.h"
#include "Common/script-text/OBSPTextData.h"
#include "Macintosh/palettes/OMFindController.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/FindBuffer.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<int, int>;

// The program's own find panel over the script, its dialogue paragraph (26 to 33) bookmarked "Greeting".
class OMFindDialogTest : public FindScriptFixture {
protected:
    OMFindDialogTest()
    {
        // Position 26 is the start of "Hi bob.": 20 characters of action and its return, then
        // "MARY" and its return. The tests that go to a bookmark expect this paragraph.
        Text().Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Bookmark, "Greeting",
                                                               OBTextPosition(26));
    }

    static OMFindDialog& Dialog() { return *static_cast<OMFindDialog*>(OBFindDialog::Instance()); }
    static OMFindController& Values() { return Dialog().GetController(); }
    static ControlRef Control(SInt32 id) { return Dialog().GetWindow().GetControl(id).GetControlRef(); }
    // Null when the control is a different kind of widget, which Type uses to tell a combo box
    // from a plain field.
    template <typename Widget> static Widget* As(SInt32 id) { return dynamic_cast<Widget*>(Control(id)); }
    // As the user types a whole text into a field.
    static void Type(SInt32 id, const char* text)
    {
        // An editable combo box keeps its text in an inner line edit, so that is the one typed
        // into.
        QLineEdit* field = As<QComboBox>(id) != nullptr ? As<QComboBox>(id)->lineEdit() : As<QLineEdit>(id);
        field->setText(QString::fromUtf8(text));
        // setText does not emit textEdited, which Qt keeps for changes made by the user, so it is
        // emitted by hand for the panel to hear of the typing.
        emit field->textEdited(field->text());
    }
    // Qt's click() does nothing on a disabled button, just as a mouse click would.
    static void Click(SInt32 id) { As<QAbstractButton>(id)->click(); }
    static std::string Label(SInt32 id) { return As<QLabel>(id)->text().toStdString(); }
    static bool Shown(SInt32 id) { return IsControlVisible(Control(id)); }

    void Select(int start, int end) { Text().SetSelection(OBRangeSpec(start, end), 0); }
    Range Selection()
    {
        const OBGenericRange<int> selection = Text().RangeOf(gSelectionRangeSpec);
        return {selection.mStart, selection.mEnd};
    }
    // Gives -1 when the element is missing, unlike a list index, so callers that index with it
    // check it first.
    int ElementIndex(const std::string& name)
    {
        const std::vector<OMElementChoice>& elements = Values().GetElements();
        for (std::size_t index = 0; index < elements.size(); ++index)
            if (elements[index].description == name)
                return static_cast<int>(index);
        return -1;
    }
};

TEST_F(OMFindDialogTest, TheFindTabFindsAndReplacesWhatIsTypedAndShowsItsResults)
{
    ASSERT_NE(mScript, nullptr);
    mApp.ObeyCommand(kCmdFind, nullptr);
    EXPECT_TRUE(Dialog().IsVisible());
    EXPECT_TRUE(Shown(OMFindWindow::kFindPaneID));
    EXPECT_FALSE(Shown(OMFindWindow::kGoToPaneID));

    Type(OMFindWindow::kFindFieldID, "bob");
    EXPECT_EQ(Values().FindStdString(), "bob");
    Click(OMFindWindow::kFindButtonID);
    EXPECT_EQ(Selection(), (Range{0, 3}));
    // The search goes on from the end of the first hit, so the second "bob" at 11 is next.
    mApp.ObeyCommand(kCmdFindAgain, nullptr);
    EXPECT_EQ(Selection(), (Range{11, 14}));
    EXPECT_EQ(Label(OMFindWindow::kResultID), "");

    Type(OMFindWindow::kReplaceFieldID, "Bob");
    // The selection is at 11, but the hit at 0 is replaced as well, which makes three.
    Click(OMFindWindow::kReplaceAllButtonID);
    EXPECT_EQ(Label(OMFindWindow::kResultID), "3 replaced");
    EXPECT_EQ(All(), "Bob waits. Bob sits.\rMARY\rHi Bob.");
    // The field's list is the search history: "bob" was searched several times and is listed once.
    EXPECT_EQ(As<QComboBox>(OMFindWindow::kFindFieldID)->count(), 1);
    EXPECT_EQ(As<QComboBox>(OMFindWindow::kFindFieldID)->currentText().toStdString(), "bob");

    Type(OMFindWindow::kFindFieldID, "zed");
    // Queued before the click, because the alert about the missing text is raised and answered
    // inside it.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    Click(OMFindWindow::kFindButtonID);
    EXPECT_EQ(Label(OMFindWindow::kResultID), OBFindReplaceDialog::kNotFound);
    // Calling the panel up again clears the message left by the last search.
    mApp.ObeyCommand(kCmdFind, nullptr);
    EXPECT_EQ(Label(OMFindWindow::kResultID), "");

    // Another program's search text is the panel's once the program is active again.
    FindBuffer::Write("sits");
    mApp.Resume();
    EXPECT_EQ(As<QComboBox>(OMFindWindow::kFindFieldID)->currentText().toStdString(), "sits");
}

TEST_F(OMFindDialogTest, ReturnInAFieldActsInThePanelAndTypesNothingIntoTheScript)
{
    ASSERT_NE(mScript, nullptr);
    struct Case {
        CommandT command;
        SInt32 field;
        const char* typed;
        Range found;
    };
    // "sits" starts at 15, after "bob waits. bob ". "MA" opens the second paragraph at 21, and
    // only the typed letters are selected there.
    for (const Case& c : {Case{kCmdFind, OMFindWindow::kFindFieldID, "sits", {15, 19}},
                          Case{kCmdGoToParagraph, OMFindWindow::kParStartID, "MA", {21, 23}}}) {
        Select(0, 0);
        mApp.ObeyCommand(c.command, nullptr);
        Values().Set(OMFindController::kGoToParElement, ElementIndex("Character"));
        Type(c.field, c.typed);
        QWidget* field = Control(c.field);
        // A widget with a focus proxy hands its focus on, so the key is sent where the focus would
        // really be.
        QTest::keyClick(field->focusProxy() ? field->focusProxy() : field, Qt::Key_Return);
        EXPECT_EQ(Selection(), c.found) << c.typed;
        // A Return that got through to the script would show as an extra paragraph end, or would
        // replace the text just found.
        EXPECT_EQ(All(), "bob waits. bob sits.\rMARY\rHi bob.") << c.typed;
    }
}

TEST_F(OMFindDialogTest, ThePanelFirstShownAfterASearchFromTheSelectionShowsItsText)
{
    Select(0, 3);
    // Takes "bob" from the selection and searches on at once, landing on 11 without showing the
    // panel.
    mApp.ObeyCommand(kCmdUseSelectionForFind, nullptr);
    EXPECT_EQ(Selection(), (Range{11, 14}));
    EXPECT_FALSE(Dialog().IsVisible());
    mApp.ObeyCommand(kCmdFind, nullptr);
    EXPECT_TRUE(Dialog().IsVisible());
    EXPECT_EQ(As<QComboBox>(OMFindWindow::kFindFieldID)->currentText().toStdString(), "bob");
}

TEST_F(OMFindDialogTest, OptionsAndElementTicksGoBothWaysAndAnUntickedActionIsNotSearched)
{
    ASSERT_NE(mScript, nullptr);
    mApp.ObeyCommand(kCmdFind, nullptr);
    // First from the controller to the control, then with the next click from the control to the
    // controller.
    Values().Set(OMFindController::kMatchCase, true);
    EXPECT_EQ(GetControl32BitValue(Control(OMFindWindow::kMatchCaseID)), 1);
    Click(OMFindWindow::kWholeWordsID);
    EXPECT_TRUE(Values().WholeWords());

    const int action = ElementIndex("Action");
    ASSERT_GE(action, 0);
    // Unticking the item is enough: the list reports the change and the controller's choice
    // follows. The search then skips the hits at 0 and 11.
    As<QListWidget>(OMFindWindow::kElementsID)->item(action)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Values().GetElements()[static_cast<std::size_t>(action)].find);
    Type(OMFindWindow::kFindFieldID, "bob");
    Click(OMFindWindow::kFindButtonID);
    EXPECT_EQ(Selection(), (Range{29, 32}));
}

TEST_F(OMFindDialogTest, UseSelectionForFindSearchesTheSelectionWithoutTheBlanksThatEndIt)
{
    ASSERT_NE(mScript, nullptr);
    // The first paragraph fills 0 to 4 with its return at 5, so the second starts at 6 and its
    // "bob" at 8. Selecting 0 to 6 takes in the space, the tab and the return, which must all be
    // dropped for the next hit to match.
    SetScriptParagraphs(mScript->GetScript(), {{OBElement::kAction, "bob \t"}, {OBElement::kAction, "x bob"}});
    Select(0, 6);
    mApp.ObeyCommand(kCmdUseSelectionForFind, nullptr);
    EXPECT_EQ(Values().FindStdString(), "bob");
    EXPECT_EQ(Selection(), (Range{8, 11}));
}

TEST_F(OMFindDialogTest, GoToParagraphStepsToTheElementOrToItsParagraphStartingWithTheText)
{
    ASSERT_NE(mScript, nullptr);
    mApp.ObeyCommand(kCmdGoToParagraph, nullptr);
    EXPECT_EQ(Values().GetInt(OMFindController::kFindGoToTab), 1);
    // The pop-up's items count from 1 and the panel's go-to kinds from 0, hence the 1 added.
    EXPECT_EQ(GetControl32BitValue(Control(OMFindWindow::kGoToTypeID)), 1 + OBGotoDialog::kParagraph);
    EXPECT_TRUE(Shown(OMFindWindow::kParagraphPaneID));
    EXPECT_FALSE(Shown(OMFindWindow::kGoToListID));
    EXPECT_FALSE(IsControlEnabled(Control(OMFindWindow::kGoButtonID)));

    // No element chosen, or one beyond the list, goes nowhere.
    for (const OMFindController::Value& element : {OMFindController::Value(std::string()), OMFindController::Value(99)}) {
        Values().Set(OMFindController::kGoToParElement, element);
        Click(OMFindWindow::kNextButtonID);
        EXPECT_EQ(Selection(), (Range{0, 0}));
    }
    Values().Set(OMFindController::kGoToParElement, ElementIndex("Dialogue"));
    Click(OMFindWindow::kNextButtonID);
    // With no start text the whole paragraph is selected, 26 up to the end of the text at 33.
    EXPECT_EQ(Selection(), (Range{26, 33}));
    Select(0, 0);
    Type(OMFindWindow::kParStartID, "MA");
    Click(OMFindWindow::kNextButtonID);
    EXPECT_EQ(Selection(), (Range{21, 23}));
}

TEST_F(OMFindDialogTest, GoIsOfferedForAnExistingPageAndASelectedBookmarkWhichADoubleClickGoesTo)
{
    ASSERT_NE(mScript, nullptr);
    mApp.ObeyCommand(kCmdGoToPage, nullptr);
    EXPECT_TRUE(Shown(OMFindWindow::kPagePaneID));
    // The script is one short page, so "9" names no page and "x" is no page label at all.
    for (const auto& [label, offered] : {std::pair{"1", true}, std::pair{"9", false}, std::pair{"x", false}}) {
        Type(OMFindWindow::kPageFieldID, label);
        EXPECT_EQ(IsControlEnabled(Control(OMFindWindow::kGoButtonID)), offered) << label;
    }

    Values().Set(OMFindController::kGoToType, static_cast<int>(OBGotoDialog::kBookmark));
    auto* list = As<QListWidget>(OMFindWindow::kGoToListID);
    EXPECT_TRUE(Shown(OMFindWindow::kGoToListID));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Greeting");
    // Nothing is selected in the list yet, and Go needs a row to go to.
    EXPECT_FALSE(IsControlEnabled(Control(OMFindWindow::kGoButtonID)));
    list->setCurrentRow(0);
    EXPECT_TRUE(IsControlEnabled(Control(OMFindWindow::kGoButtonID)));
    // The signal is emitted directly, so this tests what the panel does with a double click and
    // not Qt's mouse handling.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(Selection(), (Range{26, 33}));
}

TEST_F(OMFindDialogTest, WithoutADocumentOnlyPageIsOfferedAndNoElementStaysChosen)
{
    ASSERT_NE(mScript, nullptr);
    // The full count is taken while a script is open, as the measure for the single kind left
    // after the close.
    EXPECT_EQ(Values().GoToTypes().size(), 7u);
    mApp.ObeyCommand(kCmdGoTo, nullptr);
    Values().Set(OMFindController::kGoToType, static_cast<int>(OBGotoDialog::kRevision));
    Values().Set(OMFindController::kGoToParElement, 1);
    // From here the test reads only the panel. The fixture's destructor walks the list of open
    // documents, so a script closed early does not trouble it.
    mScript->Close();
    mApp.RunUntilIdle();
    OBNotificationCenter::Instance().Post("Active Document Changed", nullptr);
    EXPECT_EQ(Values().GoToTypes(), std::vector<std::string>{"Page"});
    EXPECT_EQ(Values().GetInt(OMFindController::kGoToType), OBGotoDialog::kPage);
    EXPECT_FALSE(Values().FindInt(OMFindController::kGoToParElement));
    EXPECT_EQ(As<QComboBox>(OMFindWindow::kGoToTypeID)->count(), 1);
}

TEST_F(OMFindDialogTest, NoteKindsReadWithTheirMarkerOrEmptyBrackets)
{
    ASSERT_NE(mScript, nullptr);
    std::vector<OBNoteMarker>& kinds = Text().Data().Data().mScriptNoteMgr.GetDefinitions();
    // Cuts or fills the list to exactly one kind, whatever the new script came with.
    kinds.resize(1);
    kinds[0].SetMarker('!');
    kinds[0].SetName("Note");
    OBNoteMarker plain;
    plain.SetName("Plain");
    kinds.push_back(plain);
    EXPECT_EQ(OBGotoDialog::ScriptNoteNames(Text()), (std::vector<std::string>{"[!] - Note", "[] - Plain"}));
}

} // namespace
