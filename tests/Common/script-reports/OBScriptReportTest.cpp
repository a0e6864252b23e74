// The script report: the script copied as a script, paragraph by paragraph with elements and scene numbers, or as
// plain lines, leaving out the elements excluded by name.
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBScriptReport.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <gtest/gtest.h>

namespace {

// The fixture's script is the source, and a second script, mOut, is the target, because the script
// form can be written only into another script. The text form goes to the plain Result() instead.
// Comparing the two scripts works by offset: the copy is the heading followed by the source text.
class OBScriptReportTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        FillScript();
        mOut = std::make_unique<OBScript>();
        mOut->CompleteElements();
    }
    void TearDown() override
    {
        // The second script goes before the fixture takes down its own part, the reverse of the
        // order in SetUp.
        mOut.reset();
        ReportFixture::TearDown();
    }
    OBSPText& Out() { return *mOut->GetText(); }
    std::string OutText() { return Out().GetText(OBDocumentRangeSpec(), false, false); }
    void Exclude(OBScriptReportPrefs& prefs, std::initializer_list<std::int32_t> types)
    {
        OBElementList excluded;
        // The pointer is used at once, so each type given must be in the script's element list.
        for (const std::int32_t type : types)
            excluded.GetElements().push_back(*Text().Elements().FindByType(type));
        prefs.SetExcludedElements(excluded);
    }
    std::string SourceText() { return Text().GetText(OBDocumentRangeSpec(), false, false); }

    // This is set when the test object is built, before SetUp runs, so S must not need anything
    // that SetUp makes.
    const std::string mHeading = "Pilot" + S(194) + "\r\r";
    std::unique_ptr<OBScript> mOut;
};

TEST_F(OBScriptReportTest, TheScriptFormCopiesEveryParagraphWithItsElementAndSceneNumber)
{
    Text().Data().Data().mSceneNumberMgr.SetSceneNumberAt("7", OBTextPosition(OffsetOf("EXT. KITCHEN")));
    OBScriptReportPrefs prefs;
    OBReportImp::Create(OBReportImp::kScriptReport, Text(), Out(), prefs, "Pilot.obx")->Run();
    // The test stops if the texts differ, because the offsets used below fit only an exact copy.
    ASSERT_EQ(OutText(), mHeading + SourceText());
    // A character at some offset in the source stands this much further on in the copy.
    const auto shift = static_cast<std::int32_t>(mHeading.size());
    // The end of one paragraph is the start of the next, so the loop visits the start of each one.
    for (std::int32_t offset = 0; offset < Text().TextLength(); offset = Text().ParagraphRangeAt(offset).mEnd) {
        EXPECT_EQ(Out().ElementAt(OBRangeSpec(offset + shift)).GetName(), Text().ElementAt(OBRangeSpec(offset)).GetName())
            << offset;
        EXPECT_EQ(Out().GetFontDesc(OBRangeSpec(offset + shift)).GetSize(),
                  Text().GetFontDesc(OBRangeSpec(offset)).GetSize());
    }
    OBSceneNumberMgr& numbers = Out().Data().Data().mSceneNumberMgr;
    EXPECT_EQ(numbers.GetSceneNumberTextAt(OBTextPosition(shift + OffsetOf("EXT. KITCHEN"))), "7");
    // The number belongs to its one heading: it must not spread to another heading or to the first
    // paragraph copied.
    EXPECT_EQ(numbers.GetSceneNumberTextAt(OBTextPosition(shift + OffsetOf("INT. HALL"))), "");
    EXPECT_EQ(numbers.GetSceneNumberTextAt(OBTextPosition(shift)), "");
}

TEST_F(OBScriptReportTest, EverythingExcludedLeavesTheHeadingAlone)
{
    OBScriptReportPrefs prefs;
    // These five types cover the whole script, so a paragraph of a sixth type added to it would
    // show up here.
    Exclude(prefs, {OBElement::kSceneHeading, OBElement::kAction, OBElement::kCharacter, OBElement::kParenthetical,
                    OBElement::kDialogue});
    OBReportImp::Create(OBReportImp::kScriptReport, Text(), Out(), prefs, "Pilot.obx")->Run();
    EXPECT_EQ(OutText(), mHeading);
}

TEST_F(OBScriptReportTest, TheTextFormWritesPlainLinesWithTheirSpaceBefore)
{
    OBScriptReportPrefs prefs;
    prefs.SetOutputKind(1);
    Exclude(prefs, {OBElement::kAction});
    RunReport(OBReportImp::kScriptReport, prefs);
    EXPECT_EQ(ResultText(), Expected("script-text.txt"));
}

// Only a damaged setting holds another kind: it writes the text form, which needs no script to write into.
TEST_F(OBScriptReportTest, AnOutputKindOtherThanZeroWritesTheTextForm)
{
    OBScriptReportPrefs prefs;
    // The text form is run first, and its result is the measure for the damaged setting.
    prefs.SetOutputKind(1);
    RunReport(OBReportImp::kScriptReport, prefs);
    const std::string text = ResultText();
    prefs.SetOutputKind(7);
    // The first result has to go, or the second report would be added to it and the texts would
    // differ.
    Result().DeleteRange(OBDocumentRangeSpec());
    RunReport(OBReportImp::kScriptReport, prefs);
    EXPECT_EQ(ResultText(), text);
    prefs.SetOutputKind(0);
    // Result() is no script, so the script form is refused when the report is created, without a
    // run.
    EXPECT_THROW(OBReportImp::Create(OBReportImp::kScriptReport, Text(), Result(), prefs, "Pilot.obx"), OBException);
}

} // namespace
