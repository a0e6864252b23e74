/*
 * Checks that one walk over a text's paragraphs gives the same ranges, characters, formats and
 * style runs as asking the text about each paragraph separately. The tests prepare mText and then
 * call ExpectAsTheTextAnswers(), which steps through the walk and compares each paragraph with the
 * text's own answers. The walk is built after the edits, so the text must be complete before that
 * call.
 */
#include "TxeText/Common/paragraphs/OBTxeParagraphRuns.h"

#include "tests/TxeText/Common/SingleTextFixture.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBFontDesc.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class OBTxeParagraphRunsTest : public SingleTextFixture {
protected:
    void SetText(const std::string& text) { Insert(mText->EngineDocument(), text.c_str()); }
    void SetEmbedded(const txeOffsetPair& range)
    {
        txeStyleRecord values{};
        txeStyleRecord mask{};
        // The mask is zero except for this word, so the call sets the reference and leaves the
        // range's other style values alone. The value 1 just has to differ from zero, since the
        // comparison reads EmbedRef() != 0.
        values.refWords[kTxeEmbedReferenceWord] = 1;
        mask.refWords[kTxeEmbedReferenceWord] = 0xFFFFFFFF;
        txeSetStyleInfo(mText->EngineDocument(), &range, &values, &mask, kTxeDrawNone);
    }

    // What the walk gives each paragraph against what the text answers for it one question at a time.
    void ExpectAsTheTextAnswers()
    {
        OBTxeParagraphRuns walk(*mText);
        // The offset is the start of the paragraph being compared, taken from the end of the one
        // before. For "one\rtwo" the ranges are 0 to 4 and 4 to 7, mark included, and the first
        // without its mark is 0 to 3.
        std::int32_t offset = 0;
        for (const OBTxeParagraphRuns::Paragraph& paragraph : walk.Paragraphs()) {
            SCOPED_TRACE(offset);
            EXPECT_EQ(paragraph.range, mText->ParagraphRangeAt(offset));
            const OBGenericRange<int> withoutMark =
                mText->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
            EXPECT_EQ(paragraph.withoutMark, withoutMark);
            EXPECT_EQ(walk.Characters(withoutMark), mText->GetText(OBRangeSpec(withoutMark), false, false));
            EXPECT_TRUE(walk.FormatOf(paragraph) == mText->GetParagraphDesc(OBRangeSpec(withoutMark)));
            std::vector<OBTxeParagraphRuns::StyleRun> expected;
            // The iterator is limited to the paragraph without its mark, so a run that goes on
            // into the next paragraph is expected to be cut here.
            OBStyleRunIterator iterator(*mText, OBRangeSpec(withoutMark));
            for (OBStyleRunRef run = iterator.Next(); run.IsValid(); run = iterator.Next())
                expected.push_back({run.Range(), run.StyleIndex(), run.EmbedRef() != 0});
            const auto runs = walk.RunsOf(paragraph);
            // A different count ends this check, because the loop below indexes both lists by the
            // same number.
            ASSERT_EQ(runs.size(), expected.size());
            for (std::size_t index = 0; index < runs.size(); ++index) {
                EXPECT_EQ(runs[index].range, expected[index].range);
                EXPECT_EQ(runs[index].styleIndex, expected[index].styleIndex);
                EXPECT_EQ(runs[index].embedded, expected[index].embedded);
            }
            offset = paragraph.range.mEnd;
        }
        // The last paragraph must reach the end of the text, so a walk that stops early fails. An
        // empty text must also give a paragraph, as back() needs one.
        EXPECT_EQ(walk.Paragraphs().back().range.mEnd, mText->TextLength());
    }
};

TEST_F(OBTxeParagraphRunsTest, EveryParagraphIsAsTheTextAnswersItWhateverItsEnd)
{
    for (const std::string text : {"", "one", "one\rtwo", "one\rtwo\r", "\r\r", "one\r\rthree\r"}) {
        SCOPED_TRACE(text);
        // A new text for each string keeps characters and styles of the previous one out.
        mText = std::make_unique<OBTxeText>(nullptr, &mListener);
        SetText(text);
        ExpectAsTheTextAnswers();
    }
}

TEST_F(OBTxeParagraphRunsTest, RunsFormatsAndObjectsAreAsTheTextAnswersThem)
{
    SetText("Plain bold plain\rIndented\rIndented too\rSplit format\rObject here");
    // Offsets 6 to 10 are the word "bold", which splits the first paragraph into three runs.
    mText->SetFontDesc(OBFontDescStyle(1), OBRangeSpec(6, 10), false);
    mText->SetParagraphDesc(OBParagraphDescLeftIndent(36), OBRangeSpec(17, 38));
    // A run that crosses a paragraph mark.
    mText->SetFontDesc(OBFontDescSize(18), OBRangeSpec(38, 50), false);
    // Offset 58 is the space after "Object", which stands in for an embedded object between two
    // plain runs.
    SetEmbedded({58, 59});
    ExpectAsTheTextAnswers();
}

} // namespace
