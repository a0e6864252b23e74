// A script's pages are a function of its text and settings: whatever its history — inserted at once or typed in pieces,
// edited, a scene pasted between or inside paragraphs, laid out on other margins and back, saved and reopened — its
// pages start where they do when its final text is laid out once, in one engine block, and stay there while the idle
// steps lay out what is left; the exact page count is right before they do. No page ends with a cue or a heading.
// Each script has a speech and an action longer than an engine block, whose lines cross page breaks.
// The scripts are the project's generated ones, kept in the test data so that a clone tests on its own
// (`gen_script.py --pages 10 --seed N --tsv`).
#include "tests/support/TestPaths.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFileSpec.h"
#include "TxeText/Common/pages/OBIdlePagination.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TypedParagraphs = std::vector<std::pair<std::int32_t, std::string>>;
using PageOffsets = std::vector<std::int32_t>;

TypedParagraphs SeededScript(int seed)
{
    return GeneratedScriptParagraphs(TestPaths::DataFolder() + "/scripts/synth10-seed" +
                                     std::to_string(seed) + ".tsv");
}

// The script with a speech a third of the way in and an action two thirds in each grown past 2.5 KB, so that the
// engine splits them between blocks and their lines cross page breaks.
TypedParagraphs WithLongParagraphs(TypedParagraphs paragraphs)
{
    const auto grow = [&paragraphs](std::size_t from, std::int32_t type) {
        for (std::size_t index = from; index < paragraphs.size(); ++index) {
            if (paragraphs[index].first != type)
                continue;
            const std::string sentences = paragraphs[index].second;
            while (paragraphs[index].second.size() < 2600)
                paragraphs[index].second += " " + sentences;
            return;
        }
    };
    grow(paragraphs.size() / 3, OBElement::kDialogue);
    grow(paragraphs.size() * 2 / 3, OBElement::kAction);
    return paragraphs;
}

class OBSPDocumentPageStartsTest : public SPDocumentFixture {
protected:
    // Blocks this small start near every page break. No generated paragraph is over a quarter of one, so the engine
    // splits blocks where paragraphs end.
    static constexpr std::int32_t kSmallBlock = 2048;
    static constexpr std::int32_t kOneBlock = 1 << 22;

    static OBSPText& Text(OBSPDocument& document) { return *document.GetSPText(); }

    // Replaces the document's text by the paragraphs, inserted at once or, given a piece length, piece by piece at
    // the end, each then given its element's style.
    static void Load(OBSPDocument& document, const TypedParagraphs& paragraphs, std::size_t pieceLength = 0)
    {
        OBSPText& text = Text(document);
        std::string all;
        PageOffsets starts;
        for (const auto& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.second + "\r";
        }
        all.pop_back();
        starts.push_back(static_cast<std::int32_t>(all.size()) + 1);
        text.DeleteText(OBRangeSpec(0, text.TextLength()));
        if (pieceLength == 0)
            pieceLength = all.size();
        for (std::size_t at = 0; at < all.size(); at += pieceLength)
            text.InsertText(all.substr(at, pieceLength), OBRangeSpec(text.TextLength()), false, false);
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const OBElement& element = *document.GetScript().GetElements().FindByType(paragraphs[index].first);
            text.SetStyleSheetID(element.GetParagraphSpec().GetStyleSheetID(),
                                 OBRangeSpec(starts[index], std::min(starts[index + 1], text.TextLength())));
        }
    }
    static PageOffsets PageStarts(OBSPDocument& document)
    {
        OBSPText& text = Text(document);
        PageOffsets starts;
        const std::int32_t pages = text.PageCount(true);
        for (std::int32_t page = 1; page < pages; ++page)
            starts.push_back(text.GetPageRange(page).mStart);
        return starts;
    }
    // The document's paragraphs, each with the type of its element.
    static TypedParagraphs ParagraphsOf(OBSPDocument& document)
    {
        OBSPText& text = Text(document);
        const std::string all = text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
        TypedParagraphs paragraphs;
        std::size_t start = 0;
        for (std::size_t end = all.find('\r'); start <= all.size(); end = all.find('\r', start)) {
            if (end == std::string::npos)
                end = all.size();
            paragraphs.emplace_back(text.ElementTypeAt(OBRangeSpec(static_cast<std::int32_t>(start))),
                                    all.substr(start, end - start));
            start = end + 1;
        }
        return paragraphs;
    }
    // Where the pages of the document's text start when it is laid out once, in one block.
    PageOffsets FromScratch(OBSPDocument& document)
    {
        const TypedParagraphs paragraphs = ParagraphsOf(document);
        OBTxeEngineGlobals()->maximumBlockSize = kOneBlock;
        FakePlatformDocument platform;
        OBSPDocument fresh(&platform);
        Text(fresh).SetSplitsAtSentences(Text(document).SplitsAtSentences());
        Load(fresh, paragraphs);
        const PageOffsets starts = PageStarts(fresh);
        OBTxeEngineGlobals()->maximumBlockSize = kSmallBlock;
        return starts;
    }
    // Laid out to its end, the text is settled: the idle steps that lay out what is left reach its end, as they
    // must for the page count to show.
    static bool Settled(OBSPDocument& document)
    {
        const txeMemory engine = Text(document).EngineDocument();
        for (int step = 0; step < 100; ++step) {
            if (OBTxeLayOutBlocks(engine, OBIdlePagination::kBlocksPerStep))
                return true;
        }
        return false;
    }
    // No page ends with a scene heading, nor with a cue whose speech starts the next page: each goes with what it
    // leads. (A pasted scene may leave a cue without a speech.)
    static void ExpectNoLeaderAtAPageFoot(OBSPDocument& document, const PageOffsets& starts, const char* history)
    {
        OBSPText& text = Text(document);
        for (const std::int32_t start : starts) {
            const std::int32_t before = text.ElementTypeAt(OBRangeSpec(start - 1));
            const std::int32_t after = text.ElementTypeAt(OBRangeSpec(start));
            const bool speech = after == OBElement::kDialogue || after == OBElement::kParenthetical;
            EXPECT_FALSE(before == OBElement::kCharacter && speech) << history << ", page at " << start;
            EXPECT_NE(before, OBElement::kSceneHeading) << history << ", page at " << start;
        }
    }
    void ExpectPagesFromScratch(OBSPDocument& document, const char* history)
    {
        const PageOffsets starts = PageStarts(document);
        ExpectNoLeaderAtAPageFoot(document, starts, history);
        EXPECT_GT(starts.size(), 5u) << history;
        EXPECT_TRUE(Settled(document)) << history;
        EXPECT_EQ(PageStarts(document), starts) << history;
        EXPECT_EQ(starts, FromScratch(document)) << history;
    }
    void ExpectPagesFromScratch(const char* history) { ExpectPagesFromScratch(*mDocument, history); }
    // Copies the scene of the n-th scene heading, up to the next heading, and pastes it at the position.
    static void PasteScene(OBSPDocument& document, int scene, std::int32_t at)
    {
        OBSPText& text = Text(document);
        std::vector<std::int32_t> headings;
        std::int32_t start = 0;
        for (const auto& paragraph : ParagraphsOf(document)) {
            if (paragraph.first == OBElement::kSceneHeading)
                headings.push_back(start);
            start += static_cast<std::int32_t>(paragraph.second.size()) + 1;
        }
        ASSERT_GT(headings.size(), static_cast<std::size_t>(scene + 1));
        const auto index = static_cast<std::size_t>(scene);
        const std::unique_ptr<OBTxeText> copy = text.CopyToNewText(OBRangeSpec(headings[index], headings[index + 1]));
        text.PasteText(*copy, OBRangeSpec(at));
    }

    TemporaryFolder mFolder;
};

TEST_F(OBSPDocumentPageStartsTest, PagesStartWhereTheFinalTextLaidOutOnceSays)
{
    for (const int seed : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const TypedParagraphs script = WithLongParagraphs(SeededScript(seed));
        OBTxeEngineGlobals()->maximumBlockSize = kSmallBlock;
        OBSPText& text = Text(*mDocument);
        text.SetSplitsAtSentences(seed % 2 == 0);
        Load(*mDocument, script);
        ExpectPagesFromScratch("inserted at once");
        Load(*mDocument, script, 97 + static_cast<std::size_t>(seed));
        ExpectPagesFromScratch("typed in pieces");

        const std::string typed = "Somebody types a sentence here. ";
        const std::int32_t at = text.GetParagraphRange(text.TextLength() / 4).mStart + 3;
        text.InsertText(typed, OBRangeSpec(at), false, false);
        PageStarts(*mDocument);
        text.DeleteText(OBRangeSpec(at + 9, at + 14));
        ExpectPagesFromScratch("typed into and deleted from");

        PasteScene(*mDocument, 1, text.GetParagraphRange(text.TextLength() / 3).mStart);
        ExpectPagesFromScratch("a scene pasted between paragraphs");
        PasteScene(*mDocument, 2, text.GetParagraphRange(text.TextLength() / 2).mStart + 5);
        ExpectPagesFromScratch("a scene pasted inside a paragraph");

        for (const std::int32_t top : {144, 72}) {
            text.PageData().mTopMargin = top;
            text.LayOutAgain();
            PageStarts(*mDocument);
        }
        ExpectPagesFromScratch("page set-up changed and back");

        // The saved file gives back the text, its elements and their formats, and so its pages.
        const std::string path = mFolder.Path() + "Seed" + std::to_string(seed) + ".obx";
        mDocument->FindSaveAsFormat("obx").Save(mDocument.get(), OBFileSpec(path), 1);
        FakePlatformDocument platform;
        OBSPDocument reopened(&platform);
        reopened.ReadFromXML(OBFileSpec(path));
        EXPECT_EQ(ParagraphsOf(reopened), ParagraphsOf(*mDocument));
        EXPECT_EQ(PageStarts(reopened), PageStarts(*mDocument));
        ExpectPagesFromScratch(reopened, "saved and reopened");
    }
}

// A window lays out the first pages of a script just opened, the idle steps the rest; the writer types between the
// steps, into what is laid out and into what is not yet.
TEST_F(OBSPDocumentPageStartsTest, TypingBetweenIdleStepsLeavesThePagesWhereTheFinalTextLaidOutOnceSays)
{
    OBTxeEngineGlobals()->maximumBlockSize = kSmallBlock;
    Load(*mDocument, WithLongParagraphs(SeededScript(3)));
    const std::string path = mFolder.Path() + "Typed.obx";
    mDocument->FindSaveAsFormat("obx").Save(mDocument.get(), OBFileSpec(path), 1);
    FakePlatformDocument platform;
    OBSPDocument reopened(&platform);
    reopened.ReadFromXML(OBFileSpec(path));
    OBSPText& text = Text(reopened);
    const txeMemory engine = text.EngineDocument();
    text.GetPageRange(1);
    ASSERT_FALSE(OBTxeLayOutBlocks(engine, 0));
    // An edit places the blocks after it again, so the steps settle only once the typing stops.
    constexpr int kTypedSteps = 4;
    bool settled = false;
    for (int step = 0; step < 100 && !settled; ++step) {
        if (step < kTypedSteps) {
            const std::int32_t near = step % 2 == 0 ? text.TextLength() / 10 : text.TextLength() * 3 / 4;
            text.InsertText("Somebody types here. ", OBRangeSpec(text.GetParagraphRange(near).mStart + 2), false,
                            false);
        }
        settled = OBTxeLayOutBlocks(engine, OBIdlePagination::kBlocksPerStep);
        ASSERT_TRUE(step >= kTypedSteps || !settled) << step;
    }
    EXPECT_TRUE(settled);
    ExpectPagesFromScratch(reopened, "typed between idle steps");
}

// The generated 120-page script keeps the page starts recorded for it: making layout and pagination faster moves
// none of them.
TEST_F(OBSPDocumentPageStartsTest, TheLongGeneratedScriptKeepsItsRecordedPageStarts)
{
    const std::string scripts = TestPaths::DataFolder() + "/scripts/";
    Load(*mDocument, GeneratedScriptParagraphs(scripts + "synth120.tsv"));
    std::ifstream recorded(scripts + "synth120-page-starts.txt");
    const PageOffsets expected{std::istream_iterator<std::int32_t>(recorded), std::istream_iterator<std::int32_t>()};
    const PageOffsets starts = PageStarts(*mDocument);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(starts, expected);
}

} // namespace
