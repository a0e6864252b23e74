/*
 * Chooses the generator for a report command and gives the generators their shared work: page
 * headers and footers, line formats, tabs, measuring and scene lines. The constructor puts the
 * script into a state fit for reading and the destructor undoes it, so an object's lifetime
 * brackets the whole report. Run hands the tasks to a progress runner, which drives the derived
 * class. Text is written at the result's selection, so a line is made by applying a format,
 * setting its tab and then inserting.
 */
#include "Common/script-reports/OBReportImp.h"

#include "Common/script-reports/OBCastReport.h"
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-reports/OBCharacterReport.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBLocationCountReport.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-reports/OBReportPrefs.h"
#include "Common/script-reports/OBSceneReport.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-reports/OBScriptReport.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-reports/OBScriptNoteReport.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBStatisticsReport.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <utility>

namespace {

// Each report takes its own type of preferences while Create gets the base, so the cast checks
// that the two belong together and throws before a report is built or the script is touched.
template <class Record> Record& RecordOf(OBReportPrefs& prefs)
{
    auto* record = dynamic_cast<Record*>(&prefs);
    if (record == nullptr)
        throw OBException("The report was given the settings of another report", -1);
    return *record;
}

} // namespace

std::shared_ptr<OBReportImp> OBReportImp::Create(std::int32_t kind, OBSPText& source, OBMultiPageText& result,
                                                 OBReportPrefs& prefs, const std::string& documentName)
{
    switch (kind) {
    case kSceneReport:
        return std::make_shared<OBSceneReport>(documentName, source, result, RecordOf<OBSceneReportPrefs>(prefs));
    case kScriptReport:
        return std::make_shared<OBScriptReport>(documentName, source, result, RecordOf<OBScriptReportPrefs>(prefs));
    case kLocationReport:
        return std::make_shared<OBLocationCountReport>(documentName, source, result,
                                                       RecordOf<OBLocationReportPrefs>(prefs));
    case kCastReport:
        return std::make_shared<OBCastReport>(documentName, source, result, RecordOf<OBCastReportPrefs>(prefs));
    case kCharacterReport:
        return std::make_shared<OBCharacterReport>(documentName, source, result,
                                                   RecordOf<OBCharacterReportPrefs>(prefs));
    case kScriptNoteReport:
        return std::make_shared<OBScriptNoteReport>(documentName, source, result,
                                                    RecordOf<OBScriptNoteReportPrefs>(prefs));
    default:
        return std::make_shared<OBStatisticsReport>(documentName, source, result,
                                                    RecordOf<OBStatisticsReportPrefs>(prefs));
    }
}

// The selection and scroll position are saved in the initialisers, before the body changes
// anything in the script.
OBReportImp::OBReportImp(OBSPText& source, OBMultiPageText& result, OBReportPrefs& prefs, std::string documentName)
    : mPrefs(prefs),
      mResult(result),
      mSource(source),
      mSavedSelection(source.RangeOf(OBSelectionRangeSpec())),
      mSavedViewPosition(source.ScrollPosition()),
      mDocumentName(std::move(documentName))
{
    mSource.SuppressDrawing();
    mResult.SuppressDrawing();
    // Comes before the scene list is rebuilt, so that the scene offsets fit the text with its dual
    // dialogues shown as paragraphs.
    mSource.BeginDualDialogueOutput();
    // The scenes are read as the text stands now, not as it stood when the writer last paused.
    mSource.Script().SceneListChanged();
    mSource.Script().UpdateSceneListNow();
}

// An exception leaving a destructor would end the program, so failures while restoring are
// swallowed. Drawing is resumed outside the try block, so it comes back even when an earlier step
// fails.
OBReportImp::~OBReportImp()
{
    try {
        mSource.EndDualDialogueOutput();
        mSource.Script().SceneListChanged();
        // The selection was taken before the dual dialogues were changed, so it is put back only
        // after they are restored.
        mSource.SetSelection(OBRangeSpec(mSavedSelection), 0);
        mSource.SetScrollPosition(mSavedViewPosition);
    } catch (...) {
    }
    mSource.ResumeDrawing(true);
    mResult.ResumeDrawing(true);
}

// The tasks are plain pointers, by default to this report, so the report must outlive the call.
// ProgressTitle and Tasks are virtual, which is why this cannot be part of the constructor.
void OBReportImp::Run()
{
    OBProgressTaskRunner runner;
    runner.Run(ProgressTitle(), {}, Tasks());
    runner.RunSteps();
}

std::string OBReportImp::TitleSuffix() const
{
    return " -- " + ReportName();
}

// A document "Pilot.txt" and a report name "Locations" give "Pilot -- Locations". The page header
// and the heading on the first page both use this line.
std::string OBReportImp::TitleLine() const
{
    return OBStringUtil::RemoveExtension(mDocumentName) + TitleSuffix();
}

void OBReportImp::WriteHeading()
{
    ApplyElement(LineFormat(kTitleLine));
    Insert(TitleLine() + "\r\r");
}

void OBReportImp::SetUpPages(const std::function<void(OBTxeText& header)>& extendHeader)
{
    OBHeaderMgr& pages = mResult.HeaderMgr();
    pages.SetHeaderVisible(true);
    pages.SetFooterVisible(true);
    pages.SetHeaderOnFirstPage(false);
    pages.SetFooterOnFirstPage(true);
    WriteHeaderText(pages.HeaderText(), LineFormat(kHeaderLine));
    // The extension runs after the title and page number are in and before HeaderChanged, so the
    // manager is told once, when the header is complete.
    if (extendHeader)
        extendHeader(pages.HeaderText());
    pages.HeaderChanged();
    WriteFooterText(pages.FooterText(), LineFormat(kFooterLine));
    pages.FooterChanged();
}

// The old text is deleted first, so a second call replaces the header instead of adding to it. The
// tab stop is set before the tab character that uses it, and the page number goes in last, where
// the caret then stands.
void OBReportImp::WriteHeaderText(OBTxeText& text, const OBReportLineFormat& format) const
{
    text.DeleteRange(OBDocumentRangeSpec());
    ApplyElement(text, format);
    text.InsertText(TitleLine(), OBSelectionRangeSpec(), false, false);
    SetTab(text, format.RightIndent() - 1, kRightTab);
    text.InsertText("\t", OBSelectionRangeSpec(), false, false);
    // An embedded object rather than digits, since one header text serves many pages.
    text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", OBEmbeddedHeaderObject::kPageNumberKind),
                           text.RangeOf(OBSelectionRangeSpec()).mStart);
}

void OBReportImp::WriteFooterText(OBTxeText& text, const OBReportLineFormat& format) const
{
    text.DeleteRange(OBDocumentRangeSpec());
    ApplyElement(text, format);
    text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Date", OBEmbeddedHeaderObject::kDateKind),
                           text.RangeOf(OBSelectionRangeSpec()).mStart);
}

// The element's own paragraph settings go first, because the two indents after them must override
// what it holds. With a left indent of 72 and a hanging indent of 18 the left indent becomes 90
// and the first line -18, so the first line starts at 72 and the following ones at 90.
void OBReportImp::ApplyElement(OBTxeText& text, const OBReportLineFormat& format)
{
    const OBSelectionRangeSpec selection;
    text.SetFontDesc(OBFontDescFromSpec(format.Font()), selection, false);
    text.SetParagraphDesc(format.Element().GetParagraphDesc(), selection);
    text.SetParagraphDesc(OBParagraphDescLeftIndent(format.LeftIndent() + format.HangingIndent()), selection);
    text.SetParagraphDesc(OBParagraphDescFirstIndent(-format.HangingIndent()), selection);
}

void OBReportImp::ApplyElement(const OBReportLineFormat& format)
{
    ApplyElement(mResult, format);
}

// Changes a copy, so the preferences keep their formats. Two steps move a left indent of 72 to 72
// + 2 * 18 = 108, and an inset of 20 moves a right indent of 540 to 520.
OBReportLineFormat OBReportImp::LineFormat(std::int32_t kind, std::int32_t indentSteps, std::int32_t rightInset) const
{
    OBReportLineFormat format(mPrefs.ElementPrefs().FindElement(kind));
    if (indentSteps != 0)
        format.Element().MergeParagraphDesc(OBParagraphDescLeftIndent(format.LeftIndent() + indentSteps * kIndentStep));
    if (rightInset != 0)
        format.Element().MergeParagraphDesc(OBParagraphDescRightIndent(format.RightIndent() - rightInset));
    return format;
}

// Goes to the selection ApplyElement formats, so the format has to be applied before the text is
// inserted.
void OBReportImp::Insert(const std::string& text)
{
    mResult.InsertText(text, OBSelectionRangeSpec(), false, false);
}

void OBReportImp::SetRightTab(const OBReportLineFormat& format)
{
    SetTab(mResult, format.RightIndent() - 1, kRightTab);
}

void OBReportImp::WriteSceneLine(std::int32_t offset, const std::string& pageText, const OBReportLineFormat& lineFormat,
                                 const OBReportLineFormat& pageFormat, const OBFontSpec& pageFont, std::int32_t margin)
{
    OBSceneNumberMgr& numbers = mSource.Data().Data().mSceneNumberMgr;
    const std::int32_t heading = numbers.SceneHeadingAt(OBTextPosition(offset));
    const std::string number = numbers.GetSceneNumberTextAt(OBTextPosition(offset));
    // The return in front leaves a gap above the line. The space before the number is added only
    // when StringToInt gives 0 or more, so "12" becomes "Scene 12: ".
    std::string line = "\r" + OmbrelString(203) + (OBStringUtil::StringToInt(number) >= 0 ? " " : "") + number + ": ";
    if (heading >= 0)
        line += mSource.GetText(OBRangeSpec(mSource.ParagraphRangeAt(heading)), false, true);
    // Removes the return that may end the heading's paragraph, which would otherwise split the
    // line before the page text. Without a heading it takes the space after the colon. The return
    // in front stays, as only the right end is trimmed.
    OBStringUtil::TrimRight(line, "\t\r ");
    OBGraphics graphics = mResult.GetGraphics();
    // With indents of 72 and 540, a page text 30 wide and a margin of 18, the scene gets 540 - 30
    // - 72 - 18 = 420.
    const std::int32_t width = lineFormat.RightIndent() - graphics.GetTextDimension(pageText, pageFont).mWidth -
                               lineFormat.LeftIndent() - margin;
    ApplyElement(lineFormat);
    Insert(graphics.TruncateText(line, width, lineFormat.Font(), OBTruncation::End));
    // Applied after the scene text is in, so the page text can have a format of its own and its
    // tab follows that format's right indent.
    ApplyElement(pageFormat);
    SetRightTab(pageFormat);
    Insert("\t" + pageText + "\r\r");
}

void OBReportImp::SetTab(OBTxeText& text, std::int32_t position, std::int32_t kind)
{
    text.SetTab(OBValueTriple(position, kind, 1), OBSelectionRangeSpec());
}

// The positions come from the end of the result, whichever text is passed, so a tab standing
// elsewhere in that text stays.
void OBReportImp::ClearTabs(OBTxeText& text)
{
    for (const OBValueTriple& tab : mResult.TabsAt(OBRangeSpec(mResult.TextLength())))
        SetTab(text, tab.GetFirst(), 0);
}

// Measure with the same font the text is inserted in, or the width left for Truncate will not fit
// the line.
std::int32_t OBReportImp::TextWidth(const std::string& text, const OBFontSpec& font)
{
    return mResult.GetGraphics().GetTextDimension(text, font).mWidth;
}

std::string OBReportImp::Truncate(const std::string& text, std::int32_t width, const OBFontSpec& font)
{
    return mResult.GetGraphics().TruncateText(text, width, font, OBTruncation::End);
}

std::string OBReportImp::PageLabelOf(std::int32_t offset)
{
    // Laid out once, so that each page is read without laying the text out again.
    if (!std::exchange(mLaidOut, true))
        mSource.PageCount(true);
    return mSource.PageLabelAt(offset, false);
}

// Compares texts, so a choice the string list does not hold in this range gives 0, and of two
// equal entries the lower index wins. 0 can mean no match only while the range starts above it, as
// 87 to 92 does for the location report.
std::int32_t OBReportImp::ChoiceIndex(const std::string& choice, std::int32_t first, std::int32_t last)
{
    for (std::int32_t index = first; index <= last; ++index) {
        if (choice == OmbrelString(index))
            return index;
    }
    return 0;
}

// Takes a page index rather than a text offset and, unlike PageLabelOf, does not ask for a layout
// first.
std::string OBReportImp::PageLabel(std::int32_t pageIndex)
{
    return mSource.PageLabel(pageIndex);
}

std::string OBReportImp::OmbrelString(std::int32_t index)
{
    return OBGetResString({"Ombrel", index});
}

std::string OBReportImp::AdditionalString(std::int32_t index)
{
    return OBGetResString({"Additional Strings", index});
}

// Takes its text by value, so the caller's string keeps its case.
std::string OBReportImp::UpperCase(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}
