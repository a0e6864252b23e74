/*
 * Drives OBTxeFindReplace against a real OBTxeText. A small subclass supplies the text as the
 * search target and watches each replacement; the fixture owns the text and its undo manager, and
 * the tests then look at the characters, the selection and the undo name. Before a search, a test
 * places the caret and calls BeginSearch; ReplaceCurrent works on the selection alone.
 */
#include "TxeText/Common/text/OBTxeFindReplace.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Searches one text, and notes whether drawing was held at each replacement.
class TextFindReplace : public OBTxeFindReplace {
public:
    explicit TextFindReplace(OBTxeText* text) : mText(text) {}
    OBTextInterface* GetTarget() override { return mText; }
    void ReplaceSelection(const std::string& replacement, const std::string& pattern) override
    {
        // Noted before the base class replaces anything, so the entry shows the state in which the
        // replacement began.
        drawingHeld.push_back(mText->IsDrawingSuppressed());
        OBTxeFindReplace::ReplaceSelection(replacement, pattern);
    }
    std::vector<bool> drawingHeld;

private:
    OBTxeText* mText;
};

class OBTxeFindReplaceTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
    }
    void TearDown() override
    {
        // The undo entries go while the text they were recorded for still exists.
        mUndo.Clear();
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    void Start(const std::string& text, std::int32_t start, std::int32_t end)
    {
        mText->InsertString(text, OBRangeSpec(0, 0));
        mText->SetSelection(OBRangeSpec(start, end), 0);
    }
    std::string Characters() { return mText->GetText(gDocumentRangeSpec, false, false); }
    OBGenericRange<int> Selection() { return mText->RangeOf(gSelectionRangeSpec); }

    OBUndoMgr mUndo;
    std::unique_ptr<OBTxeText> mText;
};

TEST_F(OBTxeFindReplaceTest, ASelectionDifferingOnlyInCaseAndQuoteShapeIsReplaced)
{
    // The selection from 4 to 11 takes in both quote bytes and the five letters between them, 7
    // characters in all.
    Start("say \xD2Hello\xD3 now", 4, 11);
    TextFindReplace find(mText.get());

    find.ReplaceCurrent("\"hello\"", "hi");
    EXPECT_EQ(Characters(), "say hi now");
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Replace");

    // The selection is now "say". It differs from the pattern "sad" in a letter, not just in case,
    // so the text must stay as it is.
    mText->SetSelection(OBRangeSpec(0, 3), 0);
    find.ReplaceCurrent("sad", "glad");
    EXPECT_EQ(Characters(), "say hi now");
}

TEST_F(OBTxeFindReplaceTest, AWholeWordHasASeparatorOrTheTextsEdgeOnEitherSide)
{
    Start("cats, cat", 0, 0);
    TextFindReplace find(mText.get());
    find.BeginSearch();

    ASSERT_TRUE(find.FindNext("cat", OBMatchCase::No, OBWholeWord::Yes, OBSearchDirection::Forward,
                              OBWrapAround::Never));
    // The "cat" at 0 is followed by an s and is passed over. The one at 6 has a blank before it
    // and the end of the text at 9 after it.
    EXPECT_EQ(Selection(), (OBGenericRange<int>{6, 9}));

    mText->SetSelection(OBRangeSpec(0, 0), 0);
    find.BeginSearch();
    ASSERT_TRUE(find.FindNext("cats", OBMatchCase::No, OBWholeWord::Yes, OBSearchDirection::Forward,
                              OBWrapAround::Never));
    // This match starts at the text's edge and ends before the comma at 4.
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 4}));
}

TEST_F(OBTxeFindReplaceTest, AnAccentedLetterOfMacOSRomanIsNoSeparator)
{
    // The byte 8E after the first "caf" counts as a letter, so that word runs from 0 to 4 and the
    // first whole "caf" starts at 5.
    Start("caf\x8E caf", 0, 0);
    TextFindReplace find(mText.get());
    find.BeginSearch();

    ASSERT_TRUE(find.FindNext("caf", OBMatchCase::No, OBWholeWord::Yes, OBSearchDirection::Forward,
                              OBWrapAround::Never));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{5, 8}));
}

TEST_F(OBTxeFindReplaceTest, ReplaceAllHoldsDrawingAndUndoesAsOne)
{
    Start("a cat, a cat, a dog", 0, 0);
    TextFindReplace find(mText.get());
    find.BeginSearch();

    EXPECT_EQ(find.ReplaceAll("cat", "lion", OBMatchCase::No, OBWholeWord::No), 2);
    EXPECT_EQ(Characters(), "a lion, a lion, a dog");
    // One entry for each of the two replacements.
    EXPECT_EQ(find.drawingHeld, (std::vector<bool>{true, true}));
    EXPECT_FALSE(mText->IsDrawingSuppressed());
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Replace All");

    // A single Undo has to bring both words back.
    mUndo.Undo();
    EXPECT_EQ(Characters(), "a cat, a cat, a dog");
}

TEST(OBTxeFindReplaceWithoutTextTest, EveryQuestionHasItsNeutralAnswer)
{
    TextFindReplace find(nullptr);
    find.BeginSearch();
    EXPECT_FALSE(find.FindNext("a", OBMatchCase::No, OBWholeWord::No, OBSearchDirection::Forward,
                               OBWrapAround::Never));
    EXPECT_EQ(find.ReplaceAll("a", "b", OBMatchCase::No, OBWholeWord::No), 0);
}

} // namespace
