/*
 * Checks how range specifications resolve to offsets against a fake text. Most of the coverage is
 * a table: each row names a text, a selection, a specification and the expected range, and one
 * test runs them all. The remaining tests cover selections without an anchor, cloning and copying
 * of specifications, and positions built on them. Specifications hold no offsets of the text they
 * are applied to; they are worked out when GetRange is called, so one object can serve different
 * texts and selections.
 */
#include "tests/Core/Common/FakeText.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSentenceRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Range = OBGenericRange<int>;

namespace {

// One row of the table. The fields with defaults describe layout, so only rows about lines, pages
// or the visible part need to fill them in.
struct ResolutionCase {
    const char* name;
    std::string text;
    // A start above the end stands for a selection extended backwards. The selection {6, 2}
    // resolves in text order as {2, 6}, while for {10, 4} the anchored end is 10 and the free end
    // is 4.
    Range selection; // anchor, then active end
    // Shared ownership lets a row hold either a specification of its own or one of the global
    // ones, and keeps the rows copyable, which the initializer list needs.
    std::shared_ptr<const OBRangeSpec> spec;
    Range expected;
    std::vector<int> lineStarts = {};
    std::vector<int> pageStarts = {0};
    Range visible = {};
};

template <class Spec, class... Args>
std::shared_ptr<const OBRangeSpec> Make(Args&&... args)
{
    // The object is created and destroyed as its concrete class, although the row only sees the
    // base.
    return std::make_shared<const Spec>(std::forward<Args>(args)...);
}

// One of the shared range specs, used as it is.
std::shared_ptr<const OBRangeSpec> Shared(const OBRangeSpec& spec)
{
    // The deleter does nothing because the global objects are not owned by the row; a normal one
    // would delete them when the table goes away.
    return {&spec, [](const OBRangeSpec*) {}};
}

// Gives a caret specification that can be passed by reference and stays valid until the program
// ends.
const OBRangeSpec& Caret(int offset)
{
    // The vector holds pointers, so references handed out earlier survive when it grows. With the
    // objects stored directly, a later call could move them.
    static std::vector<std::unique_ptr<OBRangeSpec>> carets;
    return *carets.emplace_back(std::make_unique<OBRangeSpec>(offset));
}

// Rows pass this object's address, so it needs static lifetime to outlast the specifications that
// point to it.
const OBTextPosition kOffsetFive(5);

// Leaving out the mark applies only where there is one: in kThree a caret at 5 gives {4, 7}, but
// the last paragraph stays {8, 11}. Any other flag value acts like kWith, so 2 gives {4, 8}.
constexpr std::int32_t kWithout = OBParagraphRangeSpec::kWithoutMark;
constexpr std::int32_t kWith = OBParagraphRangeSpec::kWithMark;

// Eleven characters with marks at 3 and 7, so the paragraphs with their marks are {0, 4}, {4, 8}
// and {8, 11}.
const std::string kThree = "abc\rdef\rghi";
// Terminators stand at 3 and 14 and the sentences start at 0, 5 and 16. A sentence takes the blank
// after its terminator, so offset 10 gives {5, 16}. A caret on the first terminator or on its
// blank gives {0, 16}, the sentences on both sides.
const std::string kSentences = "One. Two three. Four";
const std::string kForty(40, 'x');

// Built on first use: the shared range specs must exist first.
std::vector<ResolutionCase> ResolutionCases()
{
    // Line rows drop one trailing blank or mark: with line starts 0, 7 and 12 the first line is
    // {0, 6} and the second {7, 11}. Smart rows prefer the blank after a word, so {4, 7} becomes
    // {4, 8}; at the text's end or before a comma they take the one in front instead. A page runs
    // to the next page start, or to the text's end for the last one. The rows on empty text guard
    // against reading a character that does not exist.
    return {
    {"unset base", "abc", {0, 0}, Make<OBRangeSpec>(), Range::None()},
    {"fixed base", "abc", {0, 0}, Make<OBRangeSpec>(3, 70), {3, 70}},
    {"caret at an absolute position", "abcdefg", {0, 0}, Make<OBRangeSpec>(&kOffsetFive), {5, 5}},
    {"caret following the selection's end", "abcdefg", {2, 6}, Make<OBRangeSpec>(&gSelectionEndPosition), {6, 6}},
    {"selection", "abcdefg", {6, 2}, Make<OBSelectionRangeSpec>(), {2, 6}},
    {"document", kThree, {0, 0}, Make<OBDocumentRangeSpec>(), {0, 11}},
    {"document start", kThree, {4, 5}, Shared(gDocumentStartSpec), {0, 0}},
    {"document end", kThree, {4, 5}, Shared(gDocumentEndSpec), {11, 11}},
    {"any non-zero flag is the end", kThree, {4, 6}, Make<OBRangeSpecStartOrEnd>(7, gSelectionRangeSpec), {6, 6}},
    {"default start-or-end is the selection start", kThree, {4, 6}, Make<OBRangeSpecStartOrEnd>(), {4, 4}},

    {"anchored end after extending backwards", "abcdefghijkl", {10, 4}, Make<OBAnchoredRangeSpec>(0), {10, 10}},
    {"free end after extending backwards", "abcdefghijkl", {10, 4}, Make<OBAnchoredRangeSpec>(1), {4, 4}},
    {"free end after extending forwards", "abcdefghijkl", {4, 10}, Make<OBRangeSpec>(&gSelectionActivePosition), {10, 10}},
    {"anchor position after extending forwards", "abcdefghijkl", {4, 10}, Make<OBRangeSpec>(&gSelectionAnchorPosition), {4, 4}},

    {"paragraph with mark", kThree, {5, 5}, Shared(gSelectionParagraphSpec), {4, 8}},
    {"paragraph end", kThree, {5, 6}, Shared(gSelectionParagraphEndSpec), {8, 8}},
    {"paragraph without mark", kThree, {5, 5}, Shared(gSelectionParagraphTextSpec), {4, 7}},
    {"paragraph text end", kThree, {5, 5}, Shared(gSelectionParagraphTextEndSpec), {7, 7}},
    {"last paragraph without mark keeps its end", kThree, {9, 9}, Make<OBParagraphRangeSpec>(kWithout, gSelectionRangeSpec), {8, 11}},
    {"only flag 1 leaves the mark out", kThree, {5, 5}, Make<OBParagraphRangeSpec>(2, gSelectionRangeSpec), {4, 8}},
    {"last paragraph ending with a mark", "abc\r", {1, 1}, Make<OBParagraphRangeSpec>(kWithout, gSelectionRangeSpec), {0, 3}},
    {"empty last paragraph", "abc\r", {4, 4}, Make<OBParagraphRangeSpec>(kWithout, gSelectionRangeSpec), {4, 4}},

    {"word, caret at its first letter, kept", "one two three", {4, 4}, Make<OBWordRangeSpec>(Caret(4), 1), {4, 4}},
    {"word, caret at its first letter, any caret", "one two three", {4, 4}, Make<OBWordRangeSpec>(Caret(4), 0), {4, 7}},
    {"word, caret inside", "one two three", {0, 0}, Make<OBWordRangeSpec>(Caret(6), 1), {4, 7}},
    {"word, caret at its end, kept", "one two three", {0, 0}, Make<OBWordRangeSpec>(Caret(7), 1), {7, 7}},
    {"word, non-empty inner", "one two three", {5, 12}, Make<OBWordRangeSpec>(gSelectionRangeSpec, 1), {4, 7}},

    {"line without its trailing blank", "abcdef ghij\rxyz", {2, 2}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {0, 6}, {0, 7, 12}},
    {"line without its mark", "abcdef ghij\rxyz", {8, 8}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {7, 11}, {0, 7, 12}},
    {"last line at the text's end", "abcdef ghij\rxyz", {15, 15}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {12, 15}, {0, 7, 12}},
    {"last line ending with a mark", "abc\r", {0, 0}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {0, 3}},
    {"line in an empty last paragraph", "abc\r", {4, 4}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {4, 4}},
    {"line in an empty paragraph", "abc\r\rdef", {4, 4}, Make<OBLineRangeSpec>(gSelectionRangeSpec), {4, 4}},

    {"sentence in the middle", kSentences, {10, 10}, Shared(gSelectionSentenceSpec), {5, 16}},
    {"first sentence", kSentences, {1, 1}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 5}},
    {"last sentence", kSentences, {17, 17}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {16, 20}},
    {"caret on a terminator", kSentences, {3, 3}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 16}},
    {"caret in the blank after a terminator", kSentences, {4, 4}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 16}},
    {"no terminator: the paragraph without its mark", "No end here\rnext", {3, 3}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 11}},
    {"sentence stops at its paragraph's mark", "Really\r...more", {2, 2}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 6}},
    {"sentence of a last paragraph ending with a mark", "Hello\r", {1, 1}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 5}},
    {"terminator without a blank ends no sentence", "Pi is 3.14 now. Yes", {12, 12}, Make<OBSentenceRangeSpec>(gSelectionRangeSpec), {0, 16}},

    {"smart: word with its following blank", "one two three", {4, 7}, Make<OBSmartExtendRangeSpec>(), {4, 8}},
    {"smart: last word with its preceding blank", "one two three", {8, 13}, Make<OBSmartExtendRangeSpec>(), {7, 13}},
    {"smart: word before punctuation", "one two, three", {4, 7}, Make<OBSmartExtendRangeSpec>(), {3, 7}},
    {"smart: whole paragraph takes its mark", "abc\rdef", {0, 3}, Make<OBSmartExtendRangeSpec>(gSelectionRangeSpec, 1), {0, 4}},
    {"smart: whole paragraph keeps its mark", "abc\rdef", {0, 3}, Make<OBSmartExtendRangeSpec>(gSelectionRangeSpec, 0), {0, 3}},
    {"smart: whole document unchanged", "one two", {0, 7}, Make<OBSmartExtendRangeSpec>(gSelectionRangeSpec, 1), {0, 7}},
    {"smart: word inside a word unchanged", "one two three", {5, 6}, Make<OBSmartExtendRangeSpec>(), {5, 6}},
    {"smart: high codes are not punctuation", "a \xC9 b", {0, 1}, Make<OBSmartExtendRangeSpec>(), {0, 2}},

    {"page", kForty, {0, 0}, Make<OBPageRangeSpec>(1), {15, 30}, {}, {0, 15, 30}},
    {"last page", kForty, {0, 0}, Make<OBPageRangeSpec>(2), {30, 40}, {}, {0, 15, 30}},
    {"a negative page is the first", kForty, {0, 0}, Make<OBPageRangeSpec>(-3), {0, 15}, {}, {0, 15, 30}},
    {"visible part", kForty, {0, 0}, Shared(gVisibleRangeSpec), {10, 25}, {}, {0}, {10, 25}},
    {"rectangle", kForty, {0, 0}, Make<OBRectangleRangeSpec>(OBGenericRect<int>(2, 0, 5, 1)), {2, 15}},
    {"rectangle of no size", kForty, {0, 0}, Make<OBRectangleRangeSpec>(OBGenericRect<int>(4, 1, 4, 1)), {14, 14}},
    // The order of the corners is kept even when the second lies first in the text.
    {"rectangle drawn backwards", kForty, {0, 0}, Make<OBRectangleRangeSpec>(OBGenericRect<int>(5, 2, 1, 0)), {25, 1}},

    {"empty text: document", "", {0, 0}, Make<OBDocumentRangeSpec>(), {0, 0}},
    {"empty text: paragraph with mark", "", {0, 0}, Make<OBParagraphRangeSpec>(kWith, Caret(0)), {0, 0}},
    {"empty text: paragraph without mark", "", {0, 0}, Make<OBParagraphRangeSpec>(kWithout, Caret(0)), {0, 0}},
    {"empty text: line", "", {0, 0}, Make<OBLineRangeSpec>(Caret(0)), {0, 0}},
    {"empty text: sentence", "", {0, 0}, Make<OBSentenceRangeSpec>(Caret(0)), {0, 0}},
    {"empty text: smart extension", "", {0, 0}, Make<OBSmartExtendRangeSpec>(Caret(0), 1), {0, 0}},
    };
}

} // namespace

TEST(OBRangeSpec, ResolvesEveryKindAgainstAText)
{
    for (const ResolutionCase& c : ResolutionCases()) {
        // Failures all come from the same line below, so the row's name is needed to tell them
        // apart.
        SCOPED_TRACE(c.name);
        // Each row gets a new text, so no selection or layout carries over from the row before.
        FakeText text(c.text);
        text.Select(c.selection.mStart, c.selection.mEnd)
            .SetLineStarts(c.lineStarts)
            .SetPageStarts(c.pageStarts)
            .SetVisible(c.visible);
        EXPECT_EQ(text.GetRange(*c.spec), c.expected);
    }
}

TEST(OBRangeSpec, AnchoredEndsWithoutAnAnchorFollowTheSelectionStart)
{
    FakeText text("abcdefghijkl");
    // With no anchor there is no direction to go by, so the anchored end falls back to the start
    // of the selection and the free end to its end.
    text.SelectWithoutAnchor(4, 10);
    EXPECT_EQ(text.GetRange(OBAnchoredRangeSpec(OBAnchoredRangeSpec::kAnchoredEnd)), Range(4, 4));
    EXPECT_EQ(text.GetRange(OBAnchoredRangeSpec(OBAnchoredRangeSpec::kFreeEnd)), Range(10, 10));
}

TEST(OBRangeSpec, ClonesKeepClassAndStateAndOwnTheirInnerSpecification)
{
    FakeText text(kThree);
    text.Select(5, 5);
    auto original = std::make_unique<OBParagraphRangeSpec>(kWithout, gSelectionRangeSpec);
    const std::unique_ptr<OBRangeSpec> clone = original->Clone();
    // The original is destroyed before the clone is used, which would expose a clone that still
    // relied on the original's inner specification.
    original.reset();
    // A clone cut down to the base class would still compile and resolve, so the class itself is
    // checked.
    ASSERT_NE(dynamic_cast<OBParagraphRangeSpec*>(clone.get()), nullptr);
    EXPECT_EQ(text.GetRange(*clone), Range(4, 7));

    // The temporary is gone after this statement; the clone must carry the page number itself.
    const std::unique_ptr<OBRangeSpec> page = OBPageRangeSpec(1).Clone();
    // The page starts are set after cloning, which shows that the page is looked up at the time of
    // GetRange: page 1 now runs from 4 to the text's end at 11.
    text.SetPageStarts({0, 4});
    EXPECT_EQ(text.GetRange(*page), Range(4, 11));
    EXPECT_EQ(text.GetRange(*OBAnchoredRangeSpec(0).Clone()), Range(5, 5));
    // The range {4, 7} is the whole second paragraph, so the flag 1 adds its mark. Losing either
    // the inner range or the flag in the clone would change the result.
    EXPECT_EQ(text.GetRange(*OBSmartExtendRangeSpec(OBRangeSpec(4, 7), 1).Clone()), Range(4, 8));
}

TEST(OBRangeSpec, SubclassWithoutItsOwnCloneBecomesAPlainSpecification)
{
    // Overrides GetRange but not Clone. The inherited Clone builds a base object from the stored
    // ends, so the override is lost and the copy gives {2, 9} instead of {0, 1}. A subclass that
    // has to survive cloning needs its own Clone.
    struct Foreign : OBRangeSpec {
        Foreign() : OBRangeSpec(2, 9) {}
        Range GetRange(OBRangeSpecAccessor&) const override { return {0, 1}; }
    };
    FakeText text("abcdefghij");
    const std::unique_ptr<OBRangeSpec> clone = Foreign().Clone();
    // Applied to a polymorphic object, typeid reports the dynamic class, which a successful cast
    // to the base would not prove.
    EXPECT_EQ(typeid(*clone), typeid(OBRangeSpec));
    EXPECT_EQ(text.GetRange(*clone), Range(2, 9));
}

TEST(OBRangeSpec, CopyToAnotherClassIsRefused)
{
    OBLineRangeSpec target;
    // CopyTo takes its target by base reference, so a mismatch of classes shows up only at run
    // time, as an exception.
    EXPECT_THROW(OBWordRangeSpec(Caret(0), 1).CopyTo(target), OBAssert);
    EXPECT_THROW(OBPageRangeSpec(2).CopyTo(target), OBAssert);
}

TEST(OBTextPosition, CopiesOwnTheirSpecification)
{
    FakeText text("abcdefghij");
    text.Select(3, 8);
    // Both specifications nested here are temporaries, so the position has to keep copies of its
    // own. Its end side is 6, whatever the selection is.
    auto position = std::make_unique<OBTextPosition>(
        OBRangeSpecStartOrEnd(OBRangeSpecStartOrEnd::kEnd, OBRangeSpec(2, 6)));
    // The copy is read only after the first position is gone, so it may not share that one's
    // specification.
    const OBTextPosition copy = *position;
    position.reset();
    EXPECT_EQ(copy.GetOffset(text), 6);
    EXPECT_EQ(gSelectionStartPosition.GetOffset(text), 3);
    EXPECT_EQ(OBTextPosition(7).GetOffset(text), 7);
}
