// Which pages of a script print, in which order, and what the job leaves behind: pages are seen as the offsets the
// page printer was asked to print from.
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/printing/OBPrintScript.h"

#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeGraphicsImp.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// Prints a page by naming it: "title" or "script", and the offset it starts from.
class PageNamingGraphics : public MeasuringGraphicsImp, public OBTxeGraphicsImp {
public:
    // The script's handle tells its pages from the title page's. A failAt of -1 matches no page,
    // since offsets start at 0.
    PageNamingGraphics(Entries& log, txeMemory script, std::int32_t failAt)
        : MeasuringGraphicsImp(nullptr), mPrinted(log), mScript(script), mFailAt(failAt)
    {
    }

    void DrawDocument(txeMemory, const OBGenericRect<int>&) override {}
    std::int32_t PrintDocumentPage(txeMemory document, std::int32_t start, const OBGenericRect<int>&) override
    {
        // The throw comes before the entry is logged, so a page that fails never appears among the
        // printed ones.
        if (start == mFailAt)
            throw std::runtime_error("the printer ran out of paper");
        mPrinted.push_back((document == mScript ? "script " : "title ") + std::to_string(start));
        return 0;
    }
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int, const OBFontSpec&) override
    {
        // The top of the rectangle is logged too, so a test can check where on the page a name was
        // drawn.
        mPrinted.push_back("name " + text + " at " + std::to_string(rect.Top()));
    }

private:
    Entries& mPrinted;
    txeMemory mScript;
    std::int32_t mFailAt;
};

class PageNamingFactory : public MeasuringTxeFactory {
public:
    PageNamingFactory(MeasuringGraphicsFactory& graphics, Entries& log, txeMemory script)
        : MeasuringTxeFactory(graphics), mLog(log), mScript(script)
    {
    }
    std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory) override
    {
        // The failing offset is handed over when the graphics is made, so a test has to set
        // mFailAt before it starts the print.
        return std::make_unique<PageNamingGraphics>(mLog, mScript, mFailAt);
    }

    std::int32_t mFailAt = -1;

private:
    Entries& mLog;
    txeMemory mScript;
};

// Records only how the job ends, as "sent" or "dropped". That entry closes the log, so tests read
// it from mLog.back().
class Job : public OBPrintContextImp {
public:
    explicit Job(Entries& log) : mLog(log) {}
    bool BeginDocument(const std::string&) override { return true; }
    bool EndDocument() override
    {
        mLog.push_back("sent");
        return true;
    }
    void AbortDocument() override { mLog.push_back("dropped"); }
    void BeginPage() override {}
    void EndPage() override {}
    // This graphics gets an empty script handle, so it cannot name a page as "script". Script
    // pages are named by the graphics that PageNamingFactory makes.
    OBGraphics GetGraphics() override { return OBGraphics(std::make_unique<PageNamingGraphics>(mLog, txeMemory{}, -1)); }
    OBGenericRect<int> GetPaperRect() override { return {0, 0, 612, 792}; }
    OBGenericRect<int> GetPageRect() override { return {72, 72, 540, 720}; }
    OBGenericPoint<int> GetPaperOrigin() override { return {}; }

private:
    Entries& mLog;
};

// Prints from a document of exactly ten pages. Printed turns the logged offsets back into page
// numbers by way of mStarts, so mStarts must always match the current text.
class OBPrintScriptTest : public SPDocumentFixture {
protected:
    static constexpr std::int32_t kPages = 10;

    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // The options are shared by the whole process, so they are cleared both here and in
        // TearDown to keep one test's filters out of the next.
        OBPrintOptions::Get().Clear();
        // Measured before mDocument is replaced, because measuring fills the document with 200
        // lines.
        const std::int32_t perPage = LinesPerPage();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        OBSPText& text = *mDocument->GetSPText();
        // Destroys the old factory before the new one is built. Assignment alone would build the
        // new one while the old still existed.
        mTxeGraphics.reset();
        mTxeGraphics = std::make_unique<PageNamingFactory>(static_cast<MeasuringGraphicsFactory&>(*mSurfaces), mLog,
                                                           text.EngineDocument());
        // Nine full pages of lines, then "End." alone on the tenth. The assertion below stops the
        // test if the layout disagrees.
        Insert(text.EngineDocument(), Lines((kPages - 1) * perPage) + "End.");
        ASSERT_EQ(text.PageCount(true), kPages);
        RecordPageStarts();
        OBRTText& title = mDocument->GetTitlePage();
        OBSPDocument::BuildTitlePage(title, "Pilot", "A. Writer", "");
    }
    void TearDown() override
    {
        OBPrintOptions::Get().Clear();
        SPDocumentFixture::TearDown();
    }

    // Has to be called again after a test inserts text, because every later page start moves with
    // it.
    void RecordPageStarts()
    {
        OBSPText& text = *mDocument->GetSPText();
        mStarts.clear();
        for (std::int32_t page = 0; page < text.PageCount(true); ++page)
            mStarts.push_back(text.RangeOf(OBPageRangeSpec(page)).mStart);
    }

    // Each line one paragraph of kLine characters.
    static std::string Lines(std::int32_t count)
    {
        // Each line is 9 visible characters and a return, 10 in all. kLine must be changed along
        // with this string.
        std::string lines;
        for (std::int32_t line = 0; line < count; ++line)
            lines += "Walks on.\r";
        return lines;
    }
    static constexpr std::int32_t kLine = 10;

    // Measured on the fixture's first document.
    std::int32_t LinesPerPage()
    {
        OBSPText& text = *mDocument->GetSPText();
        Insert(text.EngineDocument(), Lines(200));
        // The count is discarded; the call is made for its effect on the text before the page's
        // range is read.
        text.PageCount(true);
        // Pages count from 0, so this is the start of the second page, which equals the length of
        // the first. A start of 540 would mean 54 lines to a page.
        return text.RangeOf(OBPageRangeSpec(1)).mStart / kLine;
    }

    // The script pages printed, by number, and "title" for each title page, in order.
    Entries Printed(const std::string& range, bool titlePage = false)
    {
        mLog.clear();
        // The printer is a temporary that runs and is destroyed within this statement, so the log
        // is complete when it is read below.
        OBPrintScript(OBPrintContext(std::make_unique<Job>(mLog)), *mDocument, range, titlePage).Run();
        Entries printed;
        for (const std::string& entry : mLog) {
            if (entry.rfind("script ", 0) == 0) {
                const std::int32_t start = std::stoi(entry.substr(7));
                // An offset that starts no page yields the size of mStarts, so with ten pages it
                // shows up as "11" and fails the comparison.
                const auto page = std::find(mStarts.begin(), mStarts.end(), start) - mStarts.begin();
                printed.push_back(std::to_string(page + 1));
            } else if (entry.rfind("title ", 0) == 0) {
                printed.push_back("title");
            }
        }
        return printed;
    }

    Entries mLog;
    std::vector<std::int32_t> mStarts;
    ScriptedResponder mUser;
};

TEST_F(OBPrintScriptTest, RangesPrintTheirPagesOfTheScript)
{
    EXPECT_EQ(Printed("3-5"), (Entries{"3", "4", "5"}));
    // A reversed range covers the same pages in ascending order, and an open end in the next two
    // runs to the last or from the first page.
    EXPECT_EQ(Printed("5-3"), (Entries{"3", "4", "5"}));
    EXPECT_EQ(Printed("7-"), (Entries{"7", "8", "9", "10"}));
    EXPECT_EQ(Printed("-2"), (Entries{"1", "2"}));
    // Spaces separate items, so this names page 3 and page 5 and not the span between them.
    EXPECT_EQ(Printed("3 - 5"), (Entries{"3", "5"}));
    // The answer must be queued before the print asks. Page 99 does not exist and raises an alert
    // that quotes it, but page 2 still prints and the job is sent.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_EQ(Printed("2,99"), Entries{"2"});
    EXPECT_NE(mUser.LastAsked().mMessage.find("\"99\""), std::string::npos);
    EXPECT_EQ(mLog.back(), "sent");
}

TEST_F(OBPrintScriptTest, BackwardsPrintsTheLastPageFirstAndTheTitlePageLast)
{
    EXPECT_EQ(Printed("1-2", true), (Entries{"title", "1", "2"}));
    OBPrintOptions::Get().SetPrintBackwards(true);
    // Backwards reverses the whole job, title page included, and not just the script's pages.
    EXPECT_EQ(Printed("1-2", true), (Entries{"2", "1", "title"}));
}

TEST_F(OBPrintScriptTest, ATitlePageWithoutTextPrintsNoBlankSheet)
{
    OBRTText& title = mDocument->GetTitlePage();
    for (const std::string& blank : {std::string(), std::string("\r \r\t\r")}) {
        // Clears the title page from SetUp on the first pass, so that each round starts from no
        // text.
        title.DeleteRange(OBRangeSpec(0, title.TextLength()));
        if (!blank.empty())
            Insert(title.EngineDocument(), blank);
        EXPECT_EQ(Printed("1", true), Entries{"1"}) << blank.size();
    }
}

TEST_F(OBPrintScriptTest, ParityAndRevisionFiltersNarrowTheRange)
{
    // Parity goes by the page's number in the script, not by its place in the range: 2-4 gives
    // page 3, although it is the second page asked for.
    OBPrintOptions::Get().SetPrintWhichPages(OBPrintWhichPages::Odd);
    EXPECT_EQ(Printed("2-4"), Entries{"3"});
    OBPrintOptions::Get().SetPrintWhichPages(OBPrintWhichPages::Even);
    EXPECT_EQ(Printed("1-4"), (Entries{"2", "4"}));
    // Parity is put back to All so that only the revision filter acts from here on.
    OBPrintOptions::Get().SetPrintWhichPages(OBPrintWhichPages::All);
    OBPrintOptions::Get().SetPrintRevisionSet(OBPrintRevisionPages::Unrevised);
    // No page has been revised, so Unrevised keeps all ten and Revised keeps none.
    EXPECT_EQ(Printed("").size(), static_cast<std::size_t>(kPages));
    OBPrintOptions::Get().SetPrintRevisionSet(OBPrintRevisionPages::Revised);
    EXPECT_EQ(Printed(""), Entries{});
}

TEST_F(OBPrintScriptTest, CharacterSidesPrintOnlyThePagesWhereTheCharacterSpeaks)
{
    OBSPText& text = *mDocument->GetSPText();
    const OBElement& character = *mDocument->GetScript().GetElements().FindByType(OBElement::kCharacter);
    // Puts the cue at the very start of page 4. The 11 characters styled below cover the cue
    // without its return.
    Insert(text.EngineDocument(), "Mara (V.O.)\r", mStarts[3]);
    text.SetStyleSheetID(character.GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(mStarts[3], mStarts[3] + 11));
    // The insertion moved the later pages, so the old starts would give wrong page numbers.
    RecordPageStarts();
    // The name matches the cue "Mara (V.O.)" despite the difference in case and the note in
    // brackets.
    OBPrintOptions::Get().SetCharacterSides("MARA");
    OBPrintOptions::Get().SetCharSidesToTopOfPage(true);
    EXPECT_EQ(Printed(""), Entries{"4"});
    // The page rectangle starts at 72, so the name stands 36 points below its top.
    EXPECT_NE(std::find(mLog.begin(), mLog.end(), "name MARA at 108"), mLog.end());
    OBPrintOptions::Get().SetCharacterSides("Tomas");
    EXPECT_EQ(Printed(""), Entries{});
    // A character who never speaks gives an empty print without any alert.
    EXPECT_TRUE(mUser.Asked().empty());
}

TEST_F(OBPrintScriptTest, CharacterSidesKeepAPageThatOpensWithTheRestOfTheSpeech)
{
    OBSPText& text = *mDocument->GetSPText();
    OBElementList& elements = mDocument->GetScript().GetElements();
    const auto style = [&](std::int32_t type, std::int32_t from, std::int32_t to) {
        text.SetStyleSheetID(elements.FindByType(type)->GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(from, to));
    };
    // The cue goes five lines, 50 characters, before page 5. The ten lines after it become
    // dialogue, so the speech has to cross the page break.
    const std::int32_t cue = mStarts[4] - 5 * kLine;
    // "NURSE" and its return are 6 characters, so the speech starts right after them.
    const std::int32_t speech = cue + 6;
    Insert(text.EngineDocument(), "NURSE\r", cue);
    style(OBElement::kCharacter, cue, speech);
    style(OBElement::kDialogue, speech, speech + 10 * kLine);
    RecordPageStarts();
    // Checks the setup before the result is judged: page 5 must begin inside the speech, or the
    // test would prove nothing.
    ASSERT_GT(mStarts[4], speech) << "the speech runs onto the next page";
    ASSERT_LT(mStarts[4], speech + 10 * kLine);
    OBPrintOptions::Get().SetCharacterSides("Nurse");
    // Page 5 has no cue of its own and is kept because the speech from page 4 continues at its
    // top.
    EXPECT_EQ(Printed(""), (Entries{"4", "5"}));
}

TEST_F(OBPrintScriptTest, AFailingPageDropsTheJobAndRestoresTheScript)
{
    const std::string before = mDocument->GetSPText()->GetText(OBRangeSpec(0, 100000), false, false);
    // Fails at the third page. Pages 1 and 2 are already logged by then, and 4 and 5 are never
    // tried.
    static_cast<PageNamingFactory&>(*mTxeGraphics).mFailAt = mStarts[2];
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_EQ(Printed("1-5"), (Entries{"1", "2"}));
    EXPECT_EQ(mLog.back(), "dropped");
    EXPECT_EQ(mUser.LastAsked().mExplanation, "the printer ran out of paper");
    // The failure must also undo the changes made to the script for printing, so both this state
    // and the text are compared with what they were.
    EXPECT_FALSE(mDocument->GetSPText()->IsInDualDialogueOutput());
    EXPECT_EQ(mDocument->GetSPText()->GetText(OBRangeSpec(0, 100000), false, false), before);
}

} // namespace
