/*
 * Finds the bounds of the scene around a text position by walking paragraphs. SceneStart goes back
 * to a heading or the text's start, SceneEndFrom goes forward to the next heading, a marker, the
 * limit or the text's end, and TrimmedEnd then cuts trailing blanks when markers count. Nothing is
 * cached: the object holds a position and a mode, and GetRange resolves them against the text on
 * every call. The paragraph look-up is passed in as a function, so a caller can supply paragraphs
 * it already has.
 */
#include "Common/script-text/scenes/OBSceneRangeSpec.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <array>
#include <string_view>

namespace {

bool IsHeading(OBSPText& text, std::int32_t offset)
{
    return text.ElementTypeAt(OBRangeSpec(offset)) == OBElement::kSceneHeading;
}

bool IsEndOfSceneMarker(const OBElement* element)
{
    // Only a user-defined element can be a marker, and its name is compared without regard to
    // case.
    static constexpr std::array<std::string_view, 3> kMarkers{"End of Scene", "End of Act", "End of cold Opening"};
    if (OBElement::GetTypeCode(element) != OBElement::kUserDefined)
        return false;
    for (std::string_view marker : kMarkers) {
        if (OBStringUtil::EqualNoCase(element->GetName(), marker))
            return true;
    }
    return false;
}

} // namespace

OBSceneRangeSpec::OBSceneRangeSpec() = default;

OBSceneRangeSpec::OBSceneRangeSpec(const OBTextPosition& position, SceneEnd end) : mPosition(position), mEnd(end) {}

OBGenericRange<int> OBSceneRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    auto* text = dynamic_cast<OBSPText*>(&accessor);
    OB_ASSERT(text != nullptr, "Common/OBSPRangeSpec");
    const std::int32_t start = SceneStart(*text, accessor.GetOffset(mPosition));
    const bool stopAtMarker = mEnd == SceneEnd::StopAtMarker;
    const std::int32_t documentEnd = text->GetDocumentRange().mEnd;
    OBGenericRange<int> scene{start, SceneEndFrom(*text, start, stopAtMarker, start, documentEnd,
                                                  [text](std::int32_t offset) { return ParagraphOf(*text, offset); })};
    if (stopAtMarker)
        scene.mEnd = TrimmedEnd(*text, scene);
    return scene;
}

std::int32_t OBSceneRangeSpec::SceneStart(OBSPText& text, std::int32_t offset)
{
    for (;;) {
        const std::int32_t start = text.GetParagraphRange(offset).mStart;
        if (start <= 0 || IsHeading(text, start))
            return start;
        // The character before the start belongs to the paragraph before, so each turn moves back
        // one paragraph.
        offset = start - 1;
    }
}

OBGenericRange<int> OBSceneRangeSpec::SceneUpTo(OBSPText& text, std::int32_t offset, std::int32_t limit)
{
    const std::int32_t start = SceneStart(text, offset);
    // No paragraph between the heading and the offset's own is a heading: the walk starts at the offset.
    return {start, SceneEndFrom(text, start, false, offset, limit,
                                [&text](std::int32_t at) { return ParagraphOf(text, at); })};
}

OBGenericRange<int> OBSceneRangeSpec::HeadingSceneToMarker(OBSPText& text, std::int32_t heading,
                                                           const ParagraphSource& paragraphAt)
{
    // The offset must be the heading paragraph's own start: SceneEndFrom compares it with each
    // paragraph's start and would otherwise take this heading for the next scene's.
    const std::int32_t documentEnd = text.GetDocumentRange().mEnd;
    const OBGenericRange<int> scene{heading, SceneEndFrom(text, heading, true, heading, documentEnd, paragraphAt)};
    return {heading, TrimmedEnd(text, scene)};
}

OBSceneRangeSpec::Paragraph OBSceneRangeSpec::ParagraphOf(OBSPText& text, std::int32_t offset)
{
    const OBGenericRange<int> paragraph = text.GetParagraphRange(offset);
    return {paragraph, text.FindElementAt(OBRangeSpec(paragraph.mStart))};
}

std::int32_t OBSceneRangeSpec::SceneEndFrom(OBSPText& text, std::int32_t start, bool stopAtMarker, std::int32_t from,
                                            std::int32_t limit, const ParagraphSource& paragraphAt)
{
    const std::int32_t documentEnd = text.GetDocumentRange().mEnd;
    for (std::int32_t offset = from;;) {
        const auto [paragraph, element] = paragraphAt(offset);
        // With paragraphs 40-52, 52-80 and 80-90 and the next heading at 90, a walk from 40 skips
        // its own heading and returns 90; with a limit of 60 it stops at 80, the end of the first
        // paragraph to reach it.
        if (paragraph.mStart != start && OBElement::GetTypeCode(element) == OBElement::kSceneHeading)
            return paragraph.mStart;
        if (stopAtMarker && IsEndOfSceneMarker(element))
            return paragraph.mStart;
        // An empty last paragraph ends where it starts.
        if (paragraph.mEnd >= documentEnd || paragraph.mEnd <= offset || paragraph.mEnd >= limit)
            return paragraph.mEnd;
        offset = paragraph.mEnd;
    }
}

std::int32_t OBSceneRangeSpec::TrimmedEnd(OBSPText& text, const OBGenericRange<int>& scene)
{
    if (scene.mStart >= scene.mEnd)
        return scene.mEnd;
    // The number of trimmed characters is taken off the end: a scene 10-20 ending in a space and
    // two marks gives 17.
    std::string characters = text.GetText(OBRangeSpec(scene), false, true);
    const std::size_t length = characters.size();
    OBStringUtil::TrimRight(characters, "\t\r ");
    return scene.mEnd - static_cast<std::int32_t>(length - characters.size());
}

std::unique_ptr<OBRangeSpec> OBSceneRangeSpec::NewInstance() const
{
    // The new object has default values; CopyTo fills in position and mode.
    return std::make_unique<OBSceneRangeSpec>();
}

void OBSceneRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBSceneRangeSpec& scene = SameClass<OBSceneRangeSpec>(target);
    scene.mPosition = mPosition;
    scene.mEnd = mEnd;
}
