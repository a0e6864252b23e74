// The statistics, character and script note reports over one small script, each compared whole with its kept text, and
// the edges of each report and of the framework around them.
#include "tests/Common/ExportFixture.h"
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBCharacterReport.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBScriptNoteReport.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBStatisticsReport.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with the fixture's small script in Text() and lets a report write into
// Result(). Most go through RunReport or OBReportImp::Create, which pick the report by its kind
// number. The tests of cancelling build the report class directly, wrapped in CancellingExport, so
// that they can stop it at a chosen step.
class OBReportsTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        FillScript();
    }
    void ExcludeCuts(OBScriptNoteReportPrefs& prefs)
    {
        // The marker needs the ID to take effect. The name is only carried along, as the test with
        // the renamed definition shows.
        OBNoteMarker cut;
        cut.SetID(kCutNote);
        cut.SetName("Cut");
        prefs.SetExcludedNotes({cut});
    }
};

TEST_F(OBReportsTest, TheStatisticsReportWritesItsKeptText)
{
    OBStatisticsReportPrefs prefs;
    // Strong language is off in a fresh record, so its part of the kept text appears only after
    // this.
    prefs.SetIncludeSwearWords(true);
    // The statistics report is reached here by the number after the cast report's, not by a
    // constant of its own.
    RunReport(OBReportImp::kCastReport + 1, prefs);
    EXPECT_EQ(ResultText(), Expected("statistics.txt"));
}

TEST_F(OBReportsTest, TheCharacterReportWritesItsKeptText)
{
    OBCharacterReportPrefs prefs;
    prefs.SetCharacterName("MARY");
    RunReport(OBReportImp::kCharacterReport, prefs);
    EXPECT_EQ(ResultText(), Expected("character.txt"));
}

TEST_F(OBReportsTest, TheScriptNoteReportWritesItsKeptText)
{
    OBScriptNoteReportPrefs prefs;
    ExcludeCuts(prefs);
    RunReport(OBReportImp::kScriptNoteReport, prefs);
    EXPECT_EQ(ResultText(), Expected("notes.txt"));
}

TEST_F(OBReportsTest, KindsWithoutTheirOwnReportMakeTheStatisticsReport)
{
    OBStatisticsReportPrefs statistics;
    // Zero and a negative number are tried too: a kind that isn't known must still give a report
    // and not fail.
    for (const std::int32_t kind : {2606, 0, -1}) {
        const auto report = OBReportImp::Create(kind, Text(), Result(), statistics, "Pilot.obx");
        EXPECT_NE(dynamic_cast<OBStatisticsReport*>(report.get()), nullptr) << kind;
    }
    OBCharacterReportPrefs character;
    // The kind chooses the report, and the preferences must be of the type that report reads. A
    // mismatch throws at creation, before anything is written.
    EXPECT_THROW(OBReportImp::Create(2606, Text(), Result(), character, "Pilot.obx"), OBException);
    // The same character preferences are accepted once the kind fits them, so the exception above
    // comes from the pairing and not from the record.
    EXPECT_NE(dynamic_cast<OBCharacterReport*>(
                  OBReportImp::Create(OBReportImp::kCharacterReport, Text(), Result(), character, "P").get()),
              nullptr);
}

TEST_F(OBReportsTest, TheTitleLineIsTheNameWithoutItsLastExtension)
{
    OBStatisticsReportPrefs prefs;
    const struct {
        const char* name;
        const char* title;
    } cases[] = {{"Pilot.obx", "Pilot"}, {"Pilot", "Pilot"}, {"Pilot.act1.obx", "Pilot.act1"}};
    // Only the last dot cuts, so "Pilot.act1.obx" keeps "Pilot.act1", and a name without a dot
    // passes whole.
    for (const auto& c : cases) {
        const auto report = OBReportImp::Create(2606, Text(), Result(), prefs, c.name);
        EXPECT_EQ(report->TitleLine(), c.title + OBReportImp::OmbrelString(276)) << c.name;
    }
}

// The script window shows what it showed before, whether the report ran to its end or was cancelled at once.
TEST_F(OBReportsTest, AReportPutsBackTheScriptsSelectionAndDualDialogue)
{
    // The return in the search text picks John's cue right before "Morning". If no dual dialogue
    // is made, the test stops, since there would be nothing to put back.
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), OffsetOf("JOHN\rMorning")));
    // The text is kept after the dual dialogue is made, so the comparison below covers that object
    // too.
    const std::string before = Text().GetText(OBDocumentRangeSpec(), false, false);
    // A range in the middle of the text shows up a report that leaves the selection at the start,
    // at the end or on its last search.
    Text().SetSelection(OBRangeSpec(3, 9), 0);
    {
        OBStatisticsReportPrefs prefs;
        RunReport(2606, prefs);
    }
    {
        OBScriptNoteReportPrefs prefs;
        // The run is cancelled at its first step, so putting things back can't depend on the
        // report reaching its end.
        CancellingExport<OBScriptNoteReport> report(1, "Pilot.obx", Text(), Result(), prefs);
        report.Run();
    }
    EXPECT_EQ(Text().GetText(OBDocumentRangeSpec(), false, false), before);
    EXPECT_EQ(Text().RangeOf(OBSelectionRangeSpec()), (OBGenericRange<int>{3, 9}));
    // Drawing must be on again in both documents, or their windows would stop following changes.
    EXPECT_FALSE(Text().IsDrawingSuppressed());
    EXPECT_FALSE(Result().IsDrawingSuppressed());
}

// The gatherer counts first; cancelled at the report's own first step, the document holds the heading alone.
TEST_F(OBReportsTest, ACancelledReportKeepsWhatItsFirstStepWrote)
{
    OBCharacterReportPrefs prefs;
    prefs.SetCharacterName("MARY");
    {
        CancellingExport<OBCharacterReport> report(1, "Pilot.obx", Text(), Result(), prefs);
        report.Run();
    }
    // The title, the quoted name and two returns are all there is: no section label and no count
    // follows.
    EXPECT_EQ(ResultText(), "Pilot" + OBReportImp::OmbrelString(188) + "\"MARY\"\r\r");
}

TEST_F(OBReportsTest, TheFirstPageHasNoHeaderAndEveryPageTheDate)
{
    OBStatisticsReportPrefs prefs;
    RunReport(2606, prefs);
    OBHeaderMgr& pages = Result().HeaderMgr();
    EXPECT_TRUE(pages.IsHeaderVisible());
    EXPECT_FALSE(pages.IsHeaderOnFirstPage());
    EXPECT_TRUE(pages.IsFooterVisible() && pages.IsFooterOnFirstPage());
    OBTxeText& header = pages.HeaderText();
    const std::string title = "Pilot" + OBReportImp::OmbrelString(276);
    // The embedded page number reads as "[]" in the text. The title fills offsets 0 to size - 1
    // and the tab stands at size, so the object itself is looked up at size + 1.
    EXPECT_EQ(header.GetText(OBDocumentRangeSpec(), false, false), title + "\t[]");
    EXPECT_EQ(OBEmbeddedHeaderObject(header.EmbeddedRefAt(title.size() + 1).Item()).Name(), "Page #");
    const std::vector<OBValueTriple> tabs = header.TabsAt(OBRangeSpec(0));
    // The header has a single tab, so a single stop must carry the page number. The check also
    // guards the indexing below.
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].GetFirst(), 539);
    EXPECT_EQ(tabs[0].GetSecond(), 3);
    OBTxeText& footer = pages.FooterText();
    // The date stands at offset 0, with no text before it, and the paragraph's alignment takes it
    // to the right edge.
    EXPECT_EQ(OBEmbeddedHeaderObject(footer.EmbeddedRefAt(0).Item()).Name(), "Date");
    EXPECT_EQ(footer.GetParagraphDesc(OBRangeSpec(0)).GetAlignment(), OBAlignment::Right);
}

// The report's lines never take the first-line indent of their format: it would unhang them.
TEST_F(OBReportsTest, AFirstLineIndentOfTheLineFormatIsWrittenAsZero)
{
    // The element asks for a first-line indent of 36 and a left indent of 90. The first must come
    // out as 0 and the second unchanged.
    OBReportElement element(6, OBParagraphDescIndents(36, 90, 500), OBFontDescSize(12));
    // The format is applied before the text is inserted, so that "Detail" takes it on.
    OBReportImp::ApplyElement(Result(), OBReportLineFormat(element));
    Result().InsertText("Detail", OBSelectionRangeSpec(), false, false);
    const OBParagraphDesc written = Result().GetParagraphDesc(OBRangeSpec(0));
    EXPECT_EQ(written.GetFirstIndent(), 0);
    EXPECT_EQ(written.GetLeftIndent(), 90);
}

TEST_F(OBReportsTest, ACharacterNoCueMatchesGetsOnlyItsHeadings)
{
    OBCharacterReportPrefs prefs;
    prefs.SetCharacterName("NOBODY");
    RunReport(OBReportImp::kCharacterReport, prefs);
    // Both section labels are still written, with only empty lines around them: a name that isn't
    // found shortens the report but is no error.
    EXPECT_EQ(ResultText(), "Pilot" + OBReportImp::OmbrelString(188) + "\"NOBODY\"\r\r\r" +
                                OBReportImp::OmbrelString(189) + "\r\r\r" + OBReportImp::OmbrelString(192) + "\r");
}

// The exclusion goes by the definition's ID: renamed, the cut definition stays out.
TEST_F(OBReportsTest, ExcludedNotesGoByTheirDefinitionsID)
{
    // The script now calls the definition "Trim" while the preferences still say "Cut", so only
    // the ID can link the two.
    Text().Data().Data().mScriptNoteMgr.GetDefinitions()[1].SetName("Trim");
    OBScriptNoteReportPrefs prefs;
    ExcludeCuts(prefs);
    RunReport(OBReportImp::kScriptNoteReport, prefs);
    EXPECT_EQ(ResultText().find("Lose the stars."), std::string::npos);
    // A note of another definition must still be there, or an empty report would pass the check
    // above.
    EXPECT_NE(ResultText().find("Ring the hall."), std::string::npos);
}

} // namespace
