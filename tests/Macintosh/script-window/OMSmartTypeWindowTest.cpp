// Smart type in a script window, with the user's keys: the suggestion after the caret, the list window that never
// takes the typing, the element chooser, and the text processors off only while the list shows.
#include "Macintosh/script-window/OMSmartTypeWindow.h"

#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "tests/Macintosh/ScriptWindowFixture.h"

namespace {

class OMSmartTypeWindowTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        OBSmartTypeMgr::Prefs() = OBSmartTypePrefs();
        mManager = std::make_unique<OBSmartTypeMgrImp>(std::make_unique<OMSmartTypeWindow>());
        OBSmartTypeMgr::Install(mManager.get());
        OpenDocument();
        Lists().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("JANE")};
    }
    void TearDown() override
    {
        if (mDocument != nullptr)
            mDocument->Close();
        mDocument = nullptr;
        RunLoop::Instance().RunUntilIdle();
        OBSmartTypeMgr::Install(nullptr);
        mManager.reset();
        ScriptWindowFixture::TearDown();
    }

    OBSPTextData::Stored& Lists() const { return Text().Data().Data(); }
    static QWidget* ShownListWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
                return widget;
        return nullptr;
    }
    void EmptyParagraphOf(std::int32_t type) { Paragraphs({{OBElement::kAction, "Rain."}, {type, ""}}); }

    std::unique_ptr<OBSmartTypeMgrImp> mManager;
};

} // namespace

TEST_F(OMSmartTypeWindowTest, ALetterInACueShowsTheRestInGreyAndTheListWithoutTakingTheFocus)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    ASSERT_EQ(Last(), "J");
    EXPECT_EQ(mManager->GetCompletionRemainder(), "OHN");
    EXPECT_TRUE(mManager->GetWindow().IsVisible());
    EXPECT_EQ(mManager->GetWindow().GetItems().size(), 2U);
    EXPECT_FALSE(OBTextProcessorRegistry::Instance().IsEnabled());
    // Shown on screen, while typing stays with the script.
    EXPECT_NE(ShownListWindow(), nullptr);
    EXPECT_EQ(LCommander::GetTarget(), mDocument->GetSPWindow()->GetActiveTextView());

    SendKey(Qt::Key_Escape);
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_FALSE(mManager->GetWindow().IsVisible());
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    EXPECT_EQ(Last(), "J");
}

TEST_F(OMSmartTypeWindowTest, ReturnInAnEmptyParagraphLetsALetterChooseTheElement)
{
    EmptyParagraphOf(OBElement::kAction);
    SendKey(Qt::Key_Return, "\r");
    ASSERT_EQ(mManager->GetState(), 2);
    std::vector<std::string> rows;
    for (const OBSmartTypeListItem& item : mManager->GetWindow().GetItems())
        rows.push_back(item.GetDisplayText());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[S] Scene Heading"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[C] Character"), rows.end());
    SendKey(Qt::Key_C, "c");
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(Text().ElementTypeAt(gSelectionRangeSpec), OBElement::kCharacter);
    EXPECT_EQ(Last(), "");
}

TEST_F(OMSmartTypeWindowTest, ClosingTheDocumentWhileTheListShowsTurnsTheTextProcessorsBackOn)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    ASSERT_FALSE(OBTextProcessorRegistry::Instance().IsEnabled());
    mDocument->Close();
    mDocument = nullptr;
    RunLoop::Instance().RunUntilIdle();
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    EXPECT_FALSE(mManager->GetWindow().IsVisible());
}
