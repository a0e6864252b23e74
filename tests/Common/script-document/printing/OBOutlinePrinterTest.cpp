// How an outline divides a script's scenes into pages, which scenes a selection prints, and the page header.
#include "Common/script-document/printing/OBOutlinePrinter.h"

#include "tests/Common/SPPaginationFixture.h"
#include "tests/Common/script-document/printing/RecordingPrintJob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;
using Pages = std::vector<Entries>;

// Prints a script of 25 one-line scenes on a page sized to hold a chosen number of rows, then
// reads the scenes back from the recorded texts.
class OBOutlinePrinterTest : public SPPaginationFixture {
protected:
    static constexpr int kHeaderHeight = 12;

    void SetUp() override
    {
        SPPaginationFixture::SetUp();
        std::vector<Paragraph> scenes;
        for (int scene = 0; scene < 25; ++scene)
            scenes.emplace_back(OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene));
        SetParagraphs(scenes);
        mScript->UpdateSceneListNow();
    }

    Pages Print(const std::vector<std::int32_t>& selection, bool selectionOnly, int rowsPerPage = 10)
    {
        // The heading line (the font's height and 2) and the row's margins.
        const int row = Element(OBElement::kSceneHeading).GetFontSpec().GetSize() + 2 + 2 + 12;
        Pages drawn;
        // The extra half row keeps the row count stable: ten rows fit with room to spare, but an
        // eleventh does not. With a 12-point heading a row is 28, so ten rows end at 36 + 12 + 280
        // + 14 = 342.
        auto* job = new RecordingPrintJob(drawn, {18, 18, 594, 36 + kHeaderHeight + rowsPerPage * row + row / 2});
        OBOutlinePrinter printer(OBPrintContext(std::unique_ptr<OBPrintContextImp>(job)), "Pilot", *mScript,
                                 selection, 40);
        printer.SetSelectionOnly(selectionOnly);
        printer.Run();
        job->Collect();
        // Each page's drawn texts, the header's first.
        Pages pages;
        for (const Entries& page : drawn) {
            pages.emplace_back();
            // Drops the leading "text " and the last word of the entry, whatever it is, so "text
            // INT. ROOM 7 x" becomes "INT. ROOM 7".
            for (const std::string& entry : page)
                if (entry.rfind("text ", 0) == 0)
                    pages.back().push_back(entry.substr(5, entry.rfind(' ') - 5));
        }
        return pages;
    }

    // The scenes of a page, by the number in their headings.
    static std::vector<int> ScenesOf(const Entries& page)
    {
        std::vector<int> scenes;
        // Header texts do not start like a heading and fall out here, so only scene numbers
        // remain.
        for (const std::string& entry : page)
            if (entry.rfind("INT. ROOM ", 0) == 0)
                scenes.push_back(std::stoi(entry.substr(entry.rfind(' ') + 1)));
        return scenes;
    }
};

TEST_F(OBOutlinePrinterTest, TwentyFiveScenesAtTenRowsMakeThreePages)
{
    const Pages pages = Print({}, false);
    ASSERT_EQ(pages.size(), 3u);
    // The pages take 10, 10 and 5 scenes, so the third starts at scene 20.
    EXPECT_EQ(ScenesOf(pages[2]), (std::vector<int>{20, 21, 22, 23, 24}));
    EXPECT_EQ(pages[0][0], "Pilot");
    EXPECT_EQ(pages[0][1].back(), '1');
}

TEST_F(OBOutlinePrinterTest, ASelectionPrintsInOrderAndEachSceneOnce)
{
    // The selection is out of order and names scenes 2 and 7 twice, yet it prints in script order
    // without repeats.
    const Pages pages = Print({2, 7, 3, 7, 2}, true);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ScenesOf(pages[0]), (std::vector<int>{2, 3, 7}));
    // Asking for the selection only, with nothing selected, prints nothing and does not fall back
    // to the whole script.
    EXPECT_TRUE(Print({}, true).empty());
}

TEST_F(OBOutlinePrinterTest, ARowTallerThanThePagePrintsOneSceneToAPage)
{
    // With zero rows only half a row is left below the header. Each page must still take one
    // scene, or printing would never get past the first.
    const Pages pages = Print({}, false, 0);
    ASSERT_EQ(pages.size(), 25u);
    EXPECT_EQ(ScenesOf(pages[24]), std::vector<int>{24});
}

} // namespace
