/*
 * Copies the paragraphs whose elements are not excluded into the result, either as script
 * paragraphs with element and scene number or as plain text. The output kind settles the form at
 * construction, and mScriptResult being null or not carries that choice through the steps. Both
 * forms share CopyParagraphs, which walks and filters the source, and give it just the way to copy
 * one paragraph.
 */
#include "Common/script-reports/OBScriptReport.h"

#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

OBScriptReport::OBScriptReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                               OBScriptReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mExcluded(prefs.GetExcludedElements()),
      mScriptResult(prefs.GetOutputKind() == 0 ? dynamic_cast<OBSPText*>(&result) : nullptr)
{
    // The pointer is also null for the text form, so the kind is tested again. Without the
    // exception, a result of the wrong type would silently fall back to the text form.
    if (prefs.GetOutputKind() == 0 && mScriptResult == nullptr)
        throw OBException("The script report's script form needs a script to write into", -1);
}

std::uint32_t OBScriptReport::GetStepCount()
{
    return static_cast<std::uint32_t>(Source().TextLength());
}

std::string OBScriptReport::ReportName() const
{
    return OmbrelString(136);
}

std::string OBScriptReport::ProgressTitle() const
{
    return OmbrelString(81);
}

std::string OBScriptReport::TitleSuffix() const
{
    return OmbrelString(194);
}

bool OBScriptReport::IsIncluded(const OBElement& element) const
{
    const std::vector<OBElement>& excluded = mExcluded.GetElements();
    // Elements are matched by name alone. An empty list of exclusions lets every paragraph
    // through.
    return std::none_of(excluded.begin(), excluded.end(),
                        [&element](const OBElement& out) { return out.GetName() == element.GetName(); });
}

bool OBScriptReport::DoStep(std::uint32_t& position)
{
    if (mScriptResult != nullptr)
        StepScriptForm(position);
    else
        StepTextForm(position);
    return position != static_cast<std::uint32_t>(Source().TextLength());
}

void OBScriptReport::StepScriptForm(std::uint32_t& position)
{
    if (position == 0) {
        // Done before any paragraph is copied, because CopyAsScript looks up each source element
        // by name among the result's elements.
        mScriptResult->ApplyElementFormats(Source().Elements());
        WriteHeading();
        SetUpPages();
    }
    position = CopyParagraphs(position, [this](const OBGenericRange<int>& paragraph, const OBElement& element) {
        CopyAsScript(paragraph, element);
    });
}

void OBScriptReport::StepTextForm(std::uint32_t& position)
{
    if (position == 0) {
        SetUpPages();
        WriteHeading();
    }
    // Set on every step and, on the first, after the heading, so that the copied text takes the
    // detail format and not the heading's.
    ApplyElement(LineFormat(kDetailLine));
    position = CopyParagraphs(position,
                              [this](const OBGenericRange<int>& paragraph, const OBElement&) { CopyAsText(paragraph); });
}

template <class Copy> std::uint32_t OBScriptReport::CopyParagraphs(std::uint32_t position, const Copy& copy)
{
    auto offset = static_cast<std::int32_t>(position);
    const std::int32_t end = Source().TextLength();
    // Paragraphs left out count as well, which bounds the work of a step even when nearly all are
    // excluded.
    for (std::int32_t count = 0; count < kParagraphsPerStep && offset < end; ++count) {
        const OBElement element = Source().ElementAt(OBRangeSpec(offset));
        const std::int32_t next = Source().ParagraphRangeAt(offset).mEnd;
        // A last paragraph without a mark ends the text.
        const OBGenericRange<int> paragraph(offset, next > offset ? next : end);
        if (IsIncluded(element))
            copy(paragraph, element);
        offset = paragraph.mEnd;
    }
    return static_cast<std::uint32_t>(offset);
}

void OBScriptReport::CopyAsScript(const OBGenericRange<int>& paragraph, const OBElement& element)
{
    OBSPText& result = *mScriptResult;
    // The number is kept by the scene number manager under a text position, so it is read from the
    // source here and set on the copy below.
    const std::string number = Source().Data().Data().mSceneNumberMgr.GetParagraphMark(
        OBParagraphMarkKind::Number, OBTextPosition(paragraph.mStart));
    // Taken before the insertion lengthens the result: it is where the copied paragraph starts,
    // and the element and the number are set there.
    const std::int32_t insertion = result.TextLength();
    const std::unique_ptr<OBTxeText> copy = Source().CopyToNewText(OBRangeSpec(paragraph));
    result.InsertDocument(*copy, OBRangeSpec(insertion));
    // An element the result does not know keeps the copied formats.
    if (const OBElement* target = result.Elements().FindByName(element.GetName()))
        result.SetElement(*target, OBRangeSpec(insertion), false);
    if (!number.empty())
        result.Data().Data().mSceneNumberMgr.SetSceneNumberAt(number, OBTextPosition(insertion));
}

void OBScriptReport::CopyAsText(const OBGenericRange<int>& paragraph)
{
    // Plain text has no space before a paragraph, so it is written as returns: 2 lines give
    // "\r\r". The test also keeps a negative count from becoming a huge size in the cast.
    const std::int32_t blankLines = Source().SpaceBeforeLines(OBRangeSpec(paragraph.mStart));
    if (blankLines > 0)
        Insert(std::string(static_cast<std::size_t>(blankLines), '\r'));
    Insert(Source().GetText(OBRangeSpec(paragraph), true, true));
}
