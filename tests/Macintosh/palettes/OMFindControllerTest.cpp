/*
 * Drives the find panel's values and its Find page directly, with no panel window. A test sets the
 * find and replace texts on the controller, calls the page to search or replace, and reads the
 * outcome back from the controller's result line, the script's selection and the script's text.
 * The active document notification ties the two to the script, so it is posted once more after
 * both are made. Other tests follow the search history, the shared find buffer and the result
 * line.
 */
#include "Macintosh/palettes/OMFindController.h"

#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/palettes/OMFindReplacePage.h"
#include "platform/toolbox/FindBuffer.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The find panel's values over their own Find page.
class OMFindControllerTest : public FindScriptFixture {
protected:
    // The page hears of the script only once it is made.
    OMFindControllerTest() { OBNotificationCenter::Instance().Post("Active Document Changed", nullptr); }

    int SelectionStart() { return Text().RangeOf(gSelectionRangeSpec).mStart; }
    // Gives the list's size when no element has the name, so a caller checks the index against
    // that size before using it.
    std::size_t ElementIndex(const std::string& name)
    {
        const std::vector<OMElementChoice>& elements = mController.GetElements();
        for (std::size_t index = 0; index < elements.size(); ++index)
            if (elements[index].description == name)
                return index;
        return elements.size();
    }

    // The page keeps to this controller, so the controller is declared first: it is made before
    // the page and destroyed after it.
    OMFindController mController;
    OMFindReplacePage mPage{mController};
};

TEST_F(OMFindControllerTest, FindSelectsEachHitThenReplaceAllCountsAndUndoesAsOne)
{
    ASSERT_NE(mScript, nullptr);
    mController.Set(OMFindController::kFindText, std::string("bob"));
    std::vector<int> starts;
    for (int press = 0; press < 3; ++press) {
        mPage.Find();
        EXPECT_EQ(mController.GetString(OMFindController::kResult), "");
        starts.push_back(SelectionStart());
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 11, 29}));
    // The fourth search has no hit left after 29 and raises an alert. Its answer must be queued
    // before Find is called, and Cancel ends the search as not found.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    mPage.Find();
    EXPECT_EQ(mController.GetString(OMFindController::kResult), OMFindReplacePage::kNotFound);

    const std::string before = All();
    mController.Set(OMFindController::kReplaceText, std::string("Bob"));
    // The selection is still near the last hit, yet all three are counted, so the replacement
    // covers the whole script.
    mPage.ReplaceAll();
    EXPECT_EQ(mController.GetString(OMFindController::kResult), "3 replaced");
    EXPECT_EQ(All(), "Bob waits. Bob sits.\rMARY\rHi Bob.");
    mScript->Undo();
    EXPECT_EQ(All(), before);
}

TEST_F(OMFindControllerTest, ClearingActionInTheElementListLimitsFindAndReplaceToTheDialogue)
{
    ASSERT_NE(mScript, nullptr);
    const std::size_t action = ElementIndex("Action");
    ASSERT_LT(action, mController.GetElements().size());
    mController.SetElementFind(action, false);
    // The tick is read back from the script's text, not from the controller, to show that the
    // choice reached the document.
    EXPECT_FALSE(OMSPDocument::ElementChoicesOf(Text())[action].find);

    mController.Set(OMFindController::kFindText, std::string("bob"));
    mController.Set(OMFindController::kReplaceText, std::string("Bob"));
    // From the caret at 0 the hits at 0 and 11 are in the action and are passed over.
    mPage.Find();
    EXPECT_EQ(SelectionStart(), 29);
    mPage.ReplaceAll();
    EXPECT_EQ(mController.GetString(OMFindController::kResult), "1 replaced");
    EXPECT_EQ(All(), "bob waits. bob sits.\rMARY\rHi Bob.");
}

TEST_F(OMFindControllerTest, ATextSearchedTwiceIsOnceInTheHistoryAtTheTopAndTheFindBufferCarriesIt)
{
    // The second "bob" moves the existing entry back to the top, and the empty text adds none.
    for (const char* text : {"bob", "mary", "bob", ""}) {
        mController.Set(OMFindController::kFindText, std::string(text));
        mPage.Find();
    }
    EXPECT_EQ(mController.FindHistory(), (std::vector<std::string>{"bob", "mary"}));

    mController.Set(OMFindController::kFindText, std::string("sits"));
    mController.UpdateFindPasteboard();
    EXPECT_EQ(FindBuffer::Read(), "sits");
    // Stands for another program changing the shared search text; AppActivated takes it over the
    // "sits" set here.
    FindBuffer::Write("waits");
    mController.AppActivated();
    EXPECT_EQ(mController.FindStdString(), "waits");
}

TEST_F(OMFindControllerTest, TheButtonsFollowTheActivePaneAndANewDocumentClearsTheResultLine)
{
    mController.SetResultsLabel(OMFindReplacePage::kNotFound);
    OBNotificationCenter::Instance().Post("Active Document Changed", nullptr);
    EXPECT_EQ(mController.GetString(OMFindController::kResult), "");
    EXPECT_TRUE(mController.IsTextPane());
    EXPECT_FALSE(mController.GetElements().empty());
}

} // namespace
