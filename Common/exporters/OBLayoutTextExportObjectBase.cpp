/*
 * Turns the script's on-screen lines into plain text lines whose columns are made of spaces.
 * DoStep asks WriteLine for one line per step, and WriteLine puts together page header, space
 * above, indentation, scene numbers and text before moving the position on. The result stays in
 * Mac OS Roman until WriteLaidOut, which a derived class can override, converts it. While it does,
 * one byte is one column, and the padding sums depend on that.
 */
#include "Common/exporters/OBLayoutTextExportObjectBase.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBHeaderDisplayObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

namespace {

constexpr std::int32_t kHeaderColumns = 70;
// Leading columns that stay between a left scene number and the text.
constexpr std::int32_t kNumberGap = 5;
constexpr std::int32_t kDoubleSpacing = 0x20000;
constexpr std::int32_t kTripleSpacing = 0x30000;
const std::string kLineEnd = "\r\n";

// Ten columns to the inch.
std::int32_t Columns(std::int32_t points)
{
    // The fraction is cut off: 36 points give 5 columns, and 40 points also give 5.
    return static_cast<std::int32_t>(points / 72.0 * 10);
}

std::string Spaces(std::int32_t count)
{
    // Callers may pass a negative count when text is wider than its field; unclamped, the cast to
    // size_t would turn it into a huge length.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

} // namespace

OBLayoutTextExportObjectBase::OBLayoutTextExportObjectBase(OBMultiPageText* source, const OBFileSpec& file,
                                                           PageHeaders headers, SceneNumbers numbers)
    : OBExportObject(source, file), mPageHeaders(headers), mSceneNumbers(numbers),
      mPageArea(source != nullptr ? source->PageAreaBounds() : OBGenericRect<int>())
{
}

bool OBLayoutTextExportObjectBase::DoStep(std::uint32_t& position)
{
    auto offset = static_cast<std::int32_t>(position);
    // A null source has length 0, so WriteLine never runs without one.
    if (offset < SourceLength())
        WriteLaidOut(WriteLine(offset));
    position = static_cast<std::uint32_t>(offset);
    return offset < SourceLength();
}

void OBLayoutTextExportObjectBase::WriteLaidOut(const std::string& roman)
{
    Write(OBMacRoman::ToUTF8(roman));
}

// Needs a source and a position inside the text. The position is both input and output: on return
// it is where the next step starts.
std::string OBLayoutTextExportObjectBase::WriteLine(std::int32_t& position)
{
    OBMultiPageText& text = *Source();
    const OBGenericRange<int> line = text.RangeOf(OBLineRangeSpec(OBRangeSpec(position)));
    const OBGenericRange<int> paragraph =
        text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(position)));
    const bool firstOfParagraph = line.mStart == paragraph.mStart;
    const std::int32_t page = text.PageIndexAt(position, true);
    std::string lineText = SourceText(position, line.mEnd);
    // The paragraph's own return goes, because kLineEnd is added below.
    if (!lineText.empty() && lineText.back() == '\r')
        lineText.pop_back();

    std::string out;
    if (mPageHeaders == PageHeaders::Yes && page != mLastPage) {
        // The page is recorded even when the first page shows no header, so the question is
        // settled once per page.
        mLastPage = page;
        if (page != 0 || text.HeaderMgr().IsHeaderOnFirstPage())
            out += PageHeader(page);
    }
    // An empty line adds no spacing and no line end, but a page header that is due is still
    // returned.
    if (!lineText.empty()) {
        out += SpaceAbove(position, firstOfParagraph);
        const std::int32_t indent = Columns(text.LineRectAt(false, false, position).Left() - mPageArea.Left());
        const std::string number = firstOfParagraph ? SceneNumber(position) : std::string();
        // The test for a number must come first: SceneNumberMgr dereferences the script text, and
        // a number is non-empty only when there is one.
        const bool left = !number.empty() && SceneNumberMgr().GetShowNumbersOnLeft();
        const std::string before = left ? Indentation(indent, number) : Spaces(indent);
        out += before + lineText;
        if (!number.empty() && SceneNumberMgr().GetShowNumbersOnRight())
            out += RightSceneNumber(static_cast<std::int32_t>(before.size() + lineText.size()), number);
        out += kLineEnd;
    }
    // Always moves on by at least one, so the job ends even on empty lines. A line range ending at
    // 10 makes the next step start at 11.
    position = std::max(line.mEnd, position) + 1;
    return out;
}

std::string OBLayoutTextExportObjectBase::PageHeader(std::int32_t pageIndex)
{
    OBMultiPageText& text = *Source();
    const std::unique_ptr<OBTxeText> copy = text.HeaderMgr().NewHeaderText(mPageArea);
    // Fields are replaced in the new text made for this page, each by its value for the page
    // index.
    OBHeaderMgr::ReplaceFields(
        *copy, [&](const OBEmbeddedRef& field) { return text.NewHeaderField(field.Value1())->GetText(pageIndex); });
    std::string header = OBStringUtil::StraightenQuotes(copy->GetText(gDocumentRangeSpec, true, true));
    while (!header.empty() && header.back() == '\r')
        header.pop_back();
    // A form feed starts every page but the first. The header is then set flush right in 70
    // columns: 20 characters get 50 spaces before them, and more than 70 get none.
    std::string out = pageIndex != 0 ? "\f" : "";
    out += Spaces(kHeaderColumns - static_cast<std::int32_t>(header.size()));
    return out + header + kLineEnd + kLineEnd;
}

std::string OBLayoutTextExportObjectBase::SpaceAbove(std::int32_t position, bool firstOfParagraph)
{
    const OBParagraphDesc format = Source()->GetParagraphDesc(OBRangeSpec(position));
    // Space before belongs to the paragraph's first line only, while double or triple spacing adds
    // one or two empty lines above wrapped lines as well.
    std::int32_t lines = firstOfParagraph ? Columns(format.GetSpaceBefore()) : 0;
    if (format.GetSpacing() == kDoubleSpacing)
        lines += 1;
    else if (format.GetSpacing() == kTripleSpacing)
        lines += 2;
    std::string out;
    for (std::int32_t line = 0; line < lines; ++line)
        out += kLineEnd;
    return out;
}

// Valid only for a script's text, so callers must have made sure of that first.
OBSceneNumberMgr& OBLayoutTextExportObjectBase::SceneNumberMgr() const
{
    return ScriptText()->Data().Data().mSceneNumberMgr;
}

std::string OBLayoutTextExportObjectBase::SceneNumber(std::int32_t position)
{
    if (mSceneNumbers == SceneNumbers::No || ScriptText() == nullptr)
        return {};
    return SceneNumberMgr().GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(position));
}

// Fits the number into the indentation so that the text keeps its column. For 15 columns and "12",
// 13 remain: 8 spaces, the number, then 5 spaces. For 6 columns the number comes first with 4
// spaces after it. A number wider than the indentation pushes the text to the right.
std::string OBLayoutTextExportObjectBase::Indentation(std::int32_t columns, const std::string& number) const
{
    std::int32_t remaining = columns - static_cast<std::int32_t>(number.size());
    std::string out;
    if (remaining > kNumberGap) {
        out += Spaces(remaining - kNumberGap);
        remaining = kNumberGap;
    }
    return out + number + Spaces(remaining);
}

// Pads so that the number ends at the right column: a location of 540 points is column 75, so a
// line ending at 40 gets 33 spaces before "12". A line that already reaches too far gets the
// number directly after it.
std::string OBLayoutTextExportObjectBase::RightSceneNumber(std::int32_t endColumn, const std::string& number) const
{
    const std::int32_t rightColumn = Columns(SceneNumberMgr().GetRightLocation());
    return Spaces(rightColumn - endColumn - static_cast<std::int32_t>(number.size())) + number;
}
