// What a panel or dialog selects in the script while it holds the keys stays selected when the script window takes
// the keys back without a click: the pane behind does not put its selection from before back.
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/palettes/OMFindController.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/sheets-dialogs/OMThesaurusDialog.h"
#include "Macintosh/sheets-dialogs/OMThesaurusTxeTextPP.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LCommander.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace {

using SelectedRange = std::pair<int, int>;

// Declared ahead because PanelPath's function pointer takes the test by reference, while the test
// class in turn needs PanelPath as its parameter type.
class OMPanelSelectionTest;

struct PanelPath {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the others.
    const char* name;
    // Starts with the script pane holding the keys and leaves the window behind the panel it used.
    void (*act)(OMPanelSelectionTest&);
    // What the text must have selected when the path is done, as start and end.
    SelectedRange selected;
};

// GoogleTest finds this by its name and argument and prints the path's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const PanelPath& path, std::ostream* out)
{
    *out << path.name;
}

// The fixture's script: "bob waits. bob sits." (bob at 0, 11), "MARY", "Hi bob." (bob at 29).
class OMPanelSelectionTest : public FindScriptFixture, public testing::WithParamInterface<PanelPath> {
public:
    // Runs before the fixture's destructor closes the documents, so the thesaurus dialog is gone
    // before the script it worked on.
    ~OMPanelSelectionTest() override { OMThesaurusDialog::Discard(); }

    OMSPWindow& Window()
    {
        // Asks for the front document each time; a script must be in front, since the result is
        // used unchecked.
        auto* document = dynamic_cast<OMSPDocument*>(OMDisplayMgr::GetFrontMacDocument());
        return *document->GetSPWindow();
    }
    OMTxeTextPP& Pane() { return *Window().GetActiveTextView(); }
    void SelectInPane(int start, int end) { Pane().SetSelection(OBRangeSpec(start, end), 0); }
    SelectedRange Selection()
    {
        // Read from the script's text and not from the pane, so it shows what a panel selected
        // even while the pane has lost the keys.
        const OBGenericRange<int> selection = Text().RangeOf(gSelectionRangeSpec);
        return {selection.mStart, selection.mEnd};
    }

    // The find panel opened by its command, its fields typed into and its buttons clicked.
    void OpenFind()
    {
        mApp.ObeyCommand(kCmdFind, nullptr);
        mApp.RunUntilIdle();
    }
    static ControlRef FindControl(SInt32 id)
    {
        return static_cast<OMFindDialog*>(OBFindDialog::Instance())->GetWindow().GetControl(id).GetControlRef();
    }
    static void TypeInFind(SInt32 id, const char* text)
    {
        // The find and replace fields may be combo boxes or plain fields; for a combo box the
        // inner line edit takes the text. textEdited is emitted by hand because setText leaves it
        // out.
        auto* combo = dynamic_cast<QComboBox*>(FindControl(id));
        QLineEdit* field = combo != nullptr ? combo->lineEdit() : dynamic_cast<QLineEdit*>(FindControl(id));
        field->setText(QString::fromUtf8(text));
        emit field->textEdited(field->text());
    }
    static void ClickInFind(SInt32 id) { dynamic_cast<QAbstractButton*>(FindControl(id))->click(); }

    // The paths, each as the user takes it.
    static void FindTheFirstMatch(OMPanelSelectionTest& test)
    {
        test.OpenFind();
        TypeInFind(OMFindWindow::kFindFieldID, "bob");
        ClickInFind(OMFindWindow::kFindButtonID);
    }
    // No match follows, so the caret the replacement left is what the panel leaves selected.
    static void ReplaceTheLastMatch(OMPanelSelectionTest& test)
    {
        // From 20, the end of the action, the only hit ahead is the one at 29. "Robert" is six
        // letters long, so the caret ends at 35.
        test.SelectInPane(20, 20);
        FindTheFirstMatch(test);
        TypeInFind(OMFindWindow::kReplaceFieldID, "Robert");
        // After replacing, the panel looks for another match and asks when there is none, so the
        // answer has to be waiting.
        test.mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
        ClickInFind(OMFindWindow::kReplaceButtonID);
    }
    static void ReplaceAll(OMPanelSelectionTest& test)
    {
        // The caret at 20 has two hits before it, each growing from three letters to six, so it
        // moves to 26. The third hit lies behind it and moves nothing.
        test.SelectInPane(20, 20);
        test.OpenFind();
        TypeInFind(OMFindWindow::kFindFieldID, "bob");
        TypeInFind(OMFindWindow::kReplaceFieldID, "Robert");
        ClickInFind(OMFindWindow::kReplaceAllButtonID);
    }
    static void ReplaceThroughTheThesaurus(OMPanelSelectionTest& test)
    {
        SetScriptParagraphs(test.mScript->GetScript(), {{OBElement::kAction, "A big dog."}});
        // Position 3 is inside "big", which starts at 2. Its replacement "large" is then selected
        // from 2 to 7.
        test.SelectInPane(3, 3);
        test.mApp.ObeyCommand(kCmdThesaurus, nullptr);
        test.mApp.RunUntilIdle();
        OMThesaurusDialog& dialog = *OMThesaurusDialog::Instance();
        const std::string results = dialog.GetResults().GetText(gDocumentRangeSpec, false, true);
        const auto large = static_cast<int>(results.find("large"));
        dialog.GetResults().SetSelection(OBRangeSpec(large, large + 5), 0);
        // The results pane is made the target, as it would be after a click in it, before the
        // dialog is told to replace.
        LCommander::SwitchTarget(&dialog.GetResultsPane());
        dialog.ListenToMessage(OMThesaurusDialog::kReplaceMessage, nullptr);
    }
    static void GoToABookmark(OMPanelSelectionTest& test)
    {
        // Marks "Hi bob." at 26, so going there selects the paragraph, 26 to 33.
        test.Text().Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Bookmark, "Greeting",
                                                                        OBTextPosition(26));
        test.mApp.ObeyCommand(kCmdGoTo, nullptr);
        test.mApp.RunUntilIdle();
        OMFindController& controller = static_cast<OMFindDialog*>(OBFindDialog::Instance())->GetController();
        controller.Set(OMFindController::kGoToType, static_cast<int>(OBGotoDialog::kBookmark));
        controller.SelectRow(OMFindController::kBookmarks, 0);
        controller.Go();
    }
};

TEST_P(OMPanelSelectionTest, TheScriptPaneKeepsWhatThePanelSelectedWhenItsWindowTakesTheKeysBack)
{
    ASSERT_NE(mScript, nullptr);
    ASSERT_TRUE(Pane().IsTarget());
    SelectInPane(0, 0);
    GetParam().act(*this);
    // Kept for the second comparison, so that one tests only whether the selection survives the
    // window's return, even if the panel selected something unexpected.
    const SelectedRange selected = Selection();
    EXPECT_EQ(selected, GetParam().selected) << "the panel's own selection";

    // Brings the script window forward without a mouse click, since a click would place a new
    // caret and hide a restored old selection.
    Window().Select();
    mApp.RunUntilIdle();
    ASSERT_TRUE(Pane().IsTarget());
    EXPECT_EQ(Selection(), selected);
}

// Each path runs as a test of its own with a fresh program and script, so the order of the entries
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    Paths, OMPanelSelectionTest,
    testing::Values(PanelPath{"FindTheFirstMatch", OMPanelSelectionTest::FindTheFirstMatch, {0, 3}},
                    PanelPath{"ReplaceTheLastMatch", OMPanelSelectionTest::ReplaceTheLastMatch, {35, 35}},
                    PanelPath{"ReplaceAll", OMPanelSelectionTest::ReplaceAll, {26, 26}},
                    PanelPath{"ReplaceThroughTheThesaurus", OMPanelSelectionTest::ReplaceThroughTheThesaurus, {2, 7}},
                    PanelPath{"GoToABookmark", OMPanelSelectionTest::GoToABookmark, {26, 33}}),
    [](const testing::TestParamInfo<PanelPath>& info) { return std::string(info.param.name); });

} // namespace
