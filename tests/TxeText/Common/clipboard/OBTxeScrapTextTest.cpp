// Clipboard scraps of a styled text: how a copied range sat in its text, how a target makes room for whole
// paragraphs, the smart-paste spaces, and the clipboard carrying a scrap out and back, refusing damaged ones.
#include "TxeText/Common/clipboard/OBTxeScrapText.h"

#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include <map>
#include <memory>
#include <string>

namespace {

// The clipboard as memory blocks by type.
class MemoryClipboard : public OBClipboardImp {
public:
    bool HasData(const OBFourCharCode& type) override { return mBlocks.count(type.GetText()) != 0; }
    void SetData(const OBFourCharCode& type, OBMemObject& data) override
    {
        // The bytes are copied, so the block outlives the memory it came from, and a later block
        // of the same type replaces it.
        mBlocks[type.GetText()] = std::string(reinterpret_cast<const char*>(data.GetData()), data.GetSize());
    }
    std::unique_ptr<OBMemObject> GetData(const OBFourCharCode& type) override
    {
        const auto found = mBlocks.find(type.GetText());
        if (found == mBlocks.end())
            return nullptr;
        auto memory = std::make_unique<OBMemObject>();
        memory->Write(found->second.data(), static_cast<std::int32_t>(found->second.size()));
        // Writing leaves the position at the end, so it is set back for the caller to read from
        // the start.
        memory->SetPosition(0);
        return memory;
    }
    void Clear() override { mBlocks.clear(); }

    // Open to the tests, which look at the stored blocks, erase one or damage one.
    std::map<std::string, std::string> mBlocks;
};

// The state cases count offsets in this string: "one" starts at 6, the first full stop is at 14,
// "Second" starts at 16, the paragraph mark is at 27 and "Next" runs from 28 to 32.
const std::string kTwoSentences = "First one here. Second one.\rNext para.";

class OBTxeScrapTextTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
        mClipboard = std::make_unique<MemoryClipboard>();
    }
    void TearDown() override
    {
        // The undo steps go before the text they were recorded on, and both go before the engine
        // shuts down.
        mUndo.Clear();
        mClipboard.reset();
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    // Replaces the whole text. Tests that look at undo clear the manager after this, so that what
    // it holds then comes from the step under test.
    void Fill(const std::string& text)
    {
        mText->DeleteRange(OBRangeSpec(0, mText->TextLength()));
        Insert(mText->EngineDocument(), text);
    }
    OBSmartCopyPasteState StateOf(std::int32_t start, std::int32_t end)
    {
        return OBSmartCopyPasteState(*mText, OBRangeSpec(start, end));
    }
    // A scrap of the text's range, taken from a text of its own.
    std::unique_ptr<OBTxeScrapBase> ScrapOf(const std::string& text, std::int32_t start, std::int32_t end)
    {
        // The source text is gone when this returns, so the scrap has to stand on its own copy of
        // the range.
        OBTxeText source(nullptr, nullptr);
        Insert(source.EngineDocument(), text);
        return source.CopyToScrap(OBRangeSpec(start, end));
    }

    OBUndoMgr mUndo;
    std::unique_ptr<OBTxeText> mText;
    std::unique_ptr<MemoryClipboard> mClipboard;
};

TEST_F(OBTxeScrapTextTest, TheStateTellsHowTheCopiedRangeSatInItsText)
{
    Fill(kTwoSentences);
    struct Case {
        const char* name;
        std::int32_t start, end;
        bool startsParagraph, endsParagraph, wordBefore, wordAfter, holdsSentence, startsWithReturn, endsWithReturn;
    };
    // A boundary after the range depends on what follows its end. The range 6 to 15 stops before a
    // space and has one; 0 to 16 stops right before "Second" and has none. The range 0 to 27 ends
    // its paragraph without holding the mark, while 0 to 28 takes the mark in and so also ends
    // with a return. The range 27 to 30 is the mark and "Ne", so it starts with a return and
    // breaks off inside a word.
    const Case cases[] = {
        {"second word through the first full stop", 6, 15, false, false, true, true, false, false, false},
        {"the first sentence and its space", 0, 16, true, false, true, false, true, false, false},
        {"the paragraph with its mark", 0, 28, true, true, true, false, true, false, true},
        {"the paragraph without its mark", 0, 27, true, true, true, true, true, false, false},
        {"into the middle of the next paragraph", 0, 32, true, false, true, true, true, false, false},
        {"from a mark on", 27, 30, false, false, true, false, false, true, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const OBSmartCopyPasteState state = StateOf(expected.start, expected.end);
        EXPECT_EQ(state.StartsParagraph(), expected.startsParagraph);
        EXPECT_EQ(state.EndsParagraph(), expected.endsParagraph);
        EXPECT_EQ(state.WordBoundaryBefore(), expected.wordBefore);
        EXPECT_EQ(state.WordBoundaryAfter(), expected.wordAfter);
        EXPECT_EQ(state.HoldsSentence(), expected.holdsSentence);
        EXPECT_EQ(state.StartsWithReturn(), expected.startsWithReturn);
        EXPECT_EQ(state.EndsWithReturn(), expected.endsWithReturn);
    }
}

TEST_F(OBTxeScrapTextTest, TheStateIsStoredAsSevenBooleansInItsOwnOrder)
{
    Fill(kTwoSentences);
    // This range sets the third and sixth flags and leaves the others clear, so a flag stored in
    // the wrong place among unlike neighbours shows up.
    const OBSmartCopyPasteState state = StateOf(27, 30);
    OBMemObject memory;
    {
        OBOStream output(memory);
        state.Write(output);
    }
    // Seven booleans in 14 bytes means two bytes for each.
    EXPECT_EQ(memory.GetSize(), 14);
    memory.SetPosition(0);
    OBIStream input(memory);
    bool stored[7] = {};
    for (bool& flag : stored)
        input.ReadBool(flag);
    const bool expected[7] = {state.StartsParagraph(),   state.EndsParagraph(), state.WordBoundaryBefore(),
                              state.WordBoundaryAfter(), state.HoldsSentence(), state.StartsWithReturn(),
                              state.EndsWithReturn()};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(stored[index], expected[index]) << "field " << index + 1;
}

TEST_F(OBTxeScrapTextTest, PrepareTargetMakesThePastedTextParagraphsOfTheirOwn)
{
    struct Case {
        const char* name;
        std::string target;
        bool scrapEndsWithReturn;
        std::int32_t offset;
        std::string prepared;
        std::int32_t answer;
    };
    // The answer is the offset at which the scrap then goes in. Inside "abcdef" at 3, a scrap
    // without a return needs two marks: the first closes "abc", and the scrap goes in at 4, before
    // the second, which closes the scrap. A scrap with its own return needs just the first. At the
    // end of "abc" the existing mark does that work, so the text stays as it is and the answer
    // steps over the mark to 4.
    const Case cases[] = {
        {"mid-paragraph, no final return", "abcdef", false, 3, "abc\r\rdef", 4},
        {"mid-paragraph, final return", "abcdef", true, 3, "abc\rdef", 4},
        {"paragraph start", "abc", false, 0, "\rabc", 0},
        {"paragraph end", "abc\rxyz", true, 3, "abc\rxyz", 4},
        {"empty paragraph", "abc\r", false, 4, "abc\r\r", 4},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        Fill(expected.target);
        // The source is "x", a mark and "y": the range 0 to 2 takes the mark along, 0 to 1 leaves
        // it out.
        const auto scrap = expected.scrapEndsWithReturn ? ScrapOf("x\ry", 0, 2) : ScrapOf("x\ry", 0, 1);
        auto& textScrap = dynamic_cast<OBTxeScrapText&>(*scrap);
        EXPECT_EQ(textScrap.PrepareTarget(*mText, expected.offset), expected.answer);
        EXPECT_EQ(Text(*mText), expected.prepared);
    }
}

TEST_F(OBTxeScrapTextTest, APasteAddsTheSpacesTheCopyLeftBehind)
{
    const std::string copied = "one word two";
    struct Case {
        std::string target;
        std::int32_t offset;
        std::string pasted;
    };
    // The scrap is "word" without the spaces around it. Between "a" and "b" it gets one on both
    // sides. In "a b" at 2 there is already one before it, so one is added after it. At the start
    // of "ab" nothing stands before it, so a space goes in just after it.
    for (const Case& expected : {Case{"ab", 1, "a word b"}, Case{"a b", 2, "a word b"}, Case{"ab", 0, "word ab"}}) {
        SCOPED_TRACE(expected.target);
        Fill(expected.target);
        const auto scrap = ScrapOf(copied, 4, 8);
        mText->ScrapPaste(*scrap, OBRangeSpec(expected.offset));
        EXPECT_EQ(Text(*mText), expected.pasted);
    }
}

TEST_F(OBTxeScrapTextTest, TheClipboardCarriesTheScrapWithThePlainTextBeside)
{
    Fill("Copied words.");
    mText->CopyToClipboard(OBRangeSpec(7, 12));
    EXPECT_EQ(mClipboard->mBlocks.at("TEXT"), "words");
    Fill("Say!");
    // The returned range covers the added space too: one space and five letters from 3 on end at
    // 9.
    EXPECT_EQ(mText->PasteFromClipboard(OBRangeSpec(3)), (OBGenericRange<int>{3, 9}));
    EXPECT_EQ(Text(*mText), "Say words!") << "a space before, none before the punctuation";

    // With the scrap's block gone the plain text is left. It is pasted without smart spaces, so
    // this target brings its own space before the punctuation.
    mClipboard->mBlocks.erase("PAG5");
    Fill("Say !");
    mText->PasteFromClipboard(OBRangeSpec(4));
    EXPECT_EQ(Text(*mText), "Say words!") << "other programs' text comes as it is";
}

TEST_F(OBTxeScrapTextTest, UndoOfAClipboardPasteTakesOutJustThePastedText)
{
    struct Case {
        std::int32_t start, end;
        std::string pasted;
    };
    // The first case pastes at a caret, the second over "Say". Undo then has to bring back the
    // replaced word as well as take out the pasted one, and at the start of the text no space is
    // added before it.
    for (const Case& paste : {Case{3, 3, "Say words!"}, Case{0, 3, "words!"}}) {
        Fill("Some copied words.");
        mText->CopyToClipboard(OBRangeSpec(12, 17));
        Fill("Say!");
        // Cleared after the last fill, so the single undo below can reach nothing but the paste.
        mUndo.Clear();
        {
            // The group closes at the end of this block, before the undo, so whatever the paste
            // removes and inserts counts as one step.
            const StUndoGroup group(*mText, 4);
            mText->PasteFromClipboard(OBRangeSpec(paste.start, paste.end));
        }
        ASSERT_EQ(Text(*mText), paste.pasted);
        mUndo.Undo();
        EXPECT_EQ(Text(*mText), "Say!");
        mUndo.Redo();
        EXPECT_EQ(Text(*mText), paste.pasted);
    }
}

TEST_F(OBTxeScrapTextTest, AScrapThatDoesNotFitItsBytesIsRefusedAndNothingChanges)
{
    Fill("Copied words.");
    mText->CopyToClipboard(OBRangeSpec(0, 6));
    const std::string good = mClipboard->mBlocks.at("PAG5");
    std::string otherKind = good;
    otherKind[7] = 7; // inside the kind, behind the frame's length
    // Three kinds of damage: the last three bytes missing, a changed kind, and a block that breaks
    // off before the kind is complete.
    for (const std::string& bad : {good.substr(0, good.size() - 3), otherKind, good.substr(0, 6)}) {
        Fill("Target.");
        mUndo.Clear();
        mClipboard->mBlocks["PAG5"] = bad;
        // The copy also left plain text on the clipboard, yet a damaged scrap throws and does not
        // fall back to it. The refusal has to come before the target is touched, since neither the
        // text nor the undo list may show a trace.
        EXPECT_THROW(mText->PasteFromClipboard(OBRangeSpec(0, 0)), OBException);
        EXPECT_EQ(Text(*mText), "Target.");
        EXPECT_FALSE(mUndo.CanUndo());
    }
}

TEST_F(OBTxeScrapTextTest, ReadingAScrapAgainReplacesItsText)
{
    const auto first = ScrapOf("first", 0, 5);
    const auto second = ScrapOf("second", 0, 6);
    OBMemObject memory;
    {
        OBODataStream output(memory);
        // The two scraps are written back to back, so the second read succeeds only if the first
        // one stops exactly at the end of its object.
        output.WriteObject(*first);
        output.WriteObject(*second);
    }
    memory.SetPosition(0);
    OBIDataStream input(memory);
    OBTxeScrapText scrap;
    input.ReadObject(scrap);
    EXPECT_EQ(Text(*scrap.Text()), "first");
    // The same scrap object is read into again; its text must become "second" and not
    // "firstsecond".
    input.ReadObject(scrap);
    EXPECT_EQ(Text(*scrap.Text()), "second");

    OBTxeScrapText empty;
    OBODataStream output(memory);
    // A scrap that was given no text has nothing to write, and that is an assertion rather than an
    // empty block.
    EXPECT_THROW(empty.Write(output), OBAssert);
}

} // namespace

namespace {

// A scrap of a kind that adds fields of its own after a text scrap's, as a screenplay's does.
class ScreenplayScrap : public OBTxeScrapText {
public:
    // The kind is set on construction, so it is in place before the scrap is written to the
    // clipboard.
    ScreenplayScrap() { SetKind(OBFourCharCode(kScreenplayKind)); }
    void Write(OBOStream& stream) const override
    {
        // The text scrap's fields come first and the extra string after them, so a reader that
        // knows just the text scrap finds its fields where it expects them and can leave the rest.
        OBTxeScrapText::Write(stream);
        stream.WriteString("the screenplay's own");
    }
};

// A plain text, a note's say, takes the text of a screenplay's copy without the fields only a screenplay reads.
TEST_F(OBTxeScrapTextTest, AScreenplaysScrapPastesItsTextIntoAPlainText)
{
    ScreenplayScrap scrap;
    OBTxeText source(nullptr, nullptr);
    Insert(source.EngineDocument(), "Copied words.");
    // The scrap is handed a text and no state of a copied range, unlike one made by CopyToScrap.
    scrap.SetText(source.CopyToNewText(OBRangeSpec(7, 12)));
    // Clearing first leaves the scrap as the sole block, so the paste cannot have used plain text
    // instead.
    OBClipboard::Clear();
    OBClipboard::SetObject(OBFourCharCode("PAG5"), scrap);
    Fill("Say!");
    mText->PasteFromClipboard(OBRangeSpec(3));
    // No space comes before the word, because nothing recorded how the range sat in its source.
    EXPECT_EQ(Text(*mText), "Saywords!");
}

} // namespace
