/*
 * Holds an offset into a script and works out the paragraph, scene, pages and run from it afresh
 * at each call. The offset does not follow edits, so text inserted before it can leave it in
 * another paragraph. Paragraph and TextOf rely on their caller to have checked IsInsideText.
 * Readers look for a run with FindRun, which may give null, while the setters for title, summary
 * and colour use Run, which makes one when it is missing.
 */
#include "Common/script-text/OBParagraphRef.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"

namespace {

constexpr std::int32_t kOmittedScene = 4;

} // namespace

OBParagraphRef::OBParagraphRef(OBTextInterface* text, std::int32_t offset)
    : mOffset(offset), mText(dynamic_cast<OBSPText*>(text))
{
}

bool OBParagraphRef::operator==(const OBParagraphRef& other) const
{
    // The texts compared are in upper case, so a difference in case does not matter. The scripts
    // themselves are not compared: the same offset and wording in two scripts are equal.
    return mOffset == other.mOffset && Text() == other.Text();
}

bool OBParagraphRef::IsInsideText() const
{
    // The offset just after the last character is allowed, so an empty script still has a valid
    // place at 0.
    return mText != nullptr && mOffset >= 0 && mOffset <= mText->TextLength();
}

OBGenericRange<int> OBParagraphRef::Paragraph() const
{
    return mText->ParagraphWithoutReturn(mOffset);
}

OBGenericRange<int> OBParagraphRef::Range() const
{
    if (!IsInsideText())
        return OBGenericRange<int>::None();
    return mText->GetRange(OBSceneRangeSpec(OBTextPosition(Paragraph().mStart), OBSceneRangeSpec::SceneEnd::Whole));
}

std::string OBParagraphRef::Text() const
{
    if (!IsInsideText())
        return {};
    return TextOf(Paragraph());
}

std::string OBParagraphRef::TextOf(const OBGenericRange<int>& paragraph) const
{
    std::string text = mText->GetText(OBRangeSpec(paragraph), false, true);
    OBStringUtil::ToUpper(text);
    return text;
}

std::string OBParagraphRef::SceneNumberText() const
{
    if (!IsInsideText())
        return {};
    return mText->Data().Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(mOffset));
}

std::string OBParagraphRef::PageLabel() const
{
    if (!IsInsideText())
        return {};
    return mText->PageLabelAt(mOffset, true);
}

std::vector<std::string> OBParagraphRef::PageLabels() const
{
    std::vector<std::string> labels;
    if (!IsInsideText())
        return labels;
    const OBGenericRange<int> scene = Range();
    std::int32_t position = scene.mStart;
    // For a scene from 100 to 250 and pages ending at 180 and 300, the first turn adds a label and
    // moves to 180; the second adds another and stops, since 300 is past the scene. A page ending
    // exactly at the scene's end also stops the loop, so the following page is not listed.
    for (;;) {
        const std::int32_t page = mText->PageIndexAt(position, true);
        labels.push_back(mText->PageLabel(page));
        const std::int32_t pageEnd = mText->GetPageRange(page).mEnd;
        // The last two conditions stop the loop when a page's end lies before the scene or still
        // belongs to the same page, where it would otherwise never advance.
        if (pageEnd >= scene.mEnd || pageEnd < scene.mStart || mText->PageIndexAt(pageEnd, true) == page)
            return labels;
        position = pageEnd;
    }
}

bool OBParagraphRef::IsOmitted() const
{
    if (!IsInsideText())
        return false;
    std::int32_t found = mOffset;
    const OBEmbeddedRef marker = mText->FindEmbeddedRef(OBSearchDirection::Forward, found, kOmittedScene);
    // The marker must stand no further than the end of this paragraph; one found later belongs to
    // other text.
    return !marker.IsEmpty() && found <= Paragraph().mEnd && Range().mEnd > mOffset;
}

OBSPParagraphRun* OBParagraphRef::FindRun() const
{
    if (!IsInsideText())
        return nullptr;
    return RunStartingAt(Paragraph().mStart);
}

OBSPParagraphRun* OBParagraphRef::RunStartingAt(std::int32_t start) const
{
    // An empty range at the paragraph's start is enough to look up the run, and false keeps the
    // search from making one.
    return dynamic_cast<OBSPParagraphRun*>(OBParagraphUserData::FindRun(*mText, {start, start}, false));
}

std::string OBParagraphRef::SceneTitle() const
{
    const OBSPParagraphRun* run = FindRun();
    return run != nullptr ? run->GetSceneTitle() : std::string();
}

std::string OBParagraphRef::SceneSummary() const
{
    const OBSPParagraphRun* run = FindRun();
    return run != nullptr ? run->GetSceneSummary() : std::string();
}

std::int32_t OBParagraphRef::ColorIndex() const
{
    return ColorIndexOf(FindRun());
}

std::int32_t OBParagraphRef::ColorIndexOf(const OBSPParagraphRun* run) const
{
    if (run == nullptr)
        return 0;
    const std::int32_t index = run->GetColorIndex();
    const auto count = static_cast<std::int32_t>(mText->Data().Data().mNamedColors.size());
    // With 8 named colours, an index of 8 or -1 is read as 0, so a stored index that no longer
    // fits does no harm.
    return index >= 0 && index < count ? index : 0;
}

OBNamedColor OBParagraphRef::Color() const
{
    if (mText == nullptr)
        return {};
    const std::vector<OBNamedColor>& colors = mText->Data().Data().mNamedColors;
    const auto index = static_cast<std::size_t>(ColorIndex());
    // Index 0 is still out of range when the script has no named colours, so the check is needed
    // here too.
    return index < colors.size() ? colors[index] : OBNamedColor();
}

OBSPParagraphRun& OBParagraphRef::Run() const
{
    if (OBSPParagraphRun* run = FindRun())
        return *run;
    // A new run covers the paragraph with its mark, unlike Paragraph, which leaves the return out.
    // The callers must make sure that mText is not null.
    const OBGenericRange<int> paragraph =
        mText->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(mOffset)));
    auto& run = dynamic_cast<OBSPParagraphRun&>(*mText->ParagraphDataMgr().InsertRunAt(paragraph.mStart));
    run.SetRange(paragraph);
    return run;
}

void OBParagraphRef::CopyRunTo(OBSPParagraphRun& run) const
{
    // Although const, this can add a run to the script when the paragraph has none.
    run.AssignFrom(Run());
}

void OBParagraphRef::SetSceneTitle(const std::string& title)
{
    if (mText != nullptr)
        Run().SetSceneTitle(title);
}

void OBParagraphRef::SetSceneSummary(const std::string& summary)
{
    if (mText != nullptr)
        Run().SetSceneSummary(summary);
}

void OBParagraphRef::SetColorIndex(std::int32_t index)
{
    if (mText != nullptr)
        Run().SetColorIndex(index);
}

void OBParagraphRef::SetColor(const OBColor& color)
{
    if (mText == nullptr)
        return;
    const std::vector<OBNamedColor>& colors = mText->Data().Data().mNamedColors;
    // The first entry with an equal colour is taken; a colour that is not in the script's list
    // changes nothing.
    for (std::size_t index = 0; index < colors.size(); ++index) {
        if (colors[index].GetColor() == color) {
            SetColorIndex(static_cast<std::int32_t>(index));
            return;
        }
    }
}

void OBParagraphRef::SetHeadingText(const std::string& text)
{
    if (mText == nullptr)
        return;
    const OBSPParagraphRun* run = FindRun();
    // The title is copied before the text is replaced, because the edit may alter or drop the run.
    // Afterwards the pointer is only compared with null and no longer followed.
    const std::string title = run != nullptr ? run->GetSceneTitle() : std::string();
    const OBGenericRange<int> paragraph = Paragraph();
    std::vector<OBEmbeddedRef> objects;
    // Replacing the paragraph's text would lose its embedded objects, so they are collected first.
    // Each search goes on two characters further, past the object just found, and stops at the
    // paragraph's end.
    for (std::int32_t offset = paragraph.mStart;;) {
        const OBEmbeddedRef object = mText->NearestEmbedRun(false, offset);
        if (object.IsEmpty() || offset < 0 || offset >= paragraph.mEnd)
            break;
        objects.push_back(object);
        offset += 2;
    }
    mText->InsertText(text, OBRangeSpec(paragraph), false, false);
    // Last first, so that they stand at the start in the order they had.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        mText->InsertEmbeddedRef(*object, paragraph.mStart);
    if (run != nullptr)
        SetSceneTitle(title);
}

void OBParagraphRef::SetRunInfo(const OBSPParagraphRun& source) const
{
    if (IsInsideText())
        mText->ParagraphDataMgr().SetRunAt(source, Paragraph().mStart);
}

std::string OBParagraphRef::LengthText() const
{
    return IsInsideText() ? SceneLengthText(SceneToMarker(), *mText) : "0";
}

double OBParagraphRef::PageLength() const
{
    return IsInsideText() ? ScenePageLength(SceneToMarker(), *mText) : 0.0;
}

OBGenericRange<int> OBParagraphRef::SceneToMarker() const
{
    // Lengths are measured only up to a marker inside the scene, whereas Range takes the whole
    // scene.
    return mText->GetRange(
        OBSceneRangeSpec(OBTextPosition(Paragraph().mStart), OBSceneRangeSpec::SceneEnd::StopAtMarker));
}
