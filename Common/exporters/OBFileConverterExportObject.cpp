/*
 * Writes a header once and then one tagged record per step, each holding the record type, a
 * length, the element code and the paragraph's text. One table serves both directions of the code
 * lookup. Numbers go through WriteLong, so they are stored high byte first.
 */
#include "Common/exporters/OBFileConverterExportObject.h"

#include "Common/elements/OBElement.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>
#include <utility>

namespace {

// Element types and their codes in the file.
constexpr std::pair<std::int32_t, std::int32_t> kConverterCodes[] = {
    {OBElement::kSceneHeading, 1}, {OBElement::kAction, 2},     {OBElement::kCharacter, 3},
    {OBElement::kParenthetical, 4}, {OBElement::kDialogue, 5},  {OBElement::kTransition, 6},
    {OBElement::kCastList, 7},      {OBElement::kAct, 8}};

} // namespace

// Each type and each code stands once in the table, so a listed type survives the trip to its code
// and back through ElementType.
std::int32_t OBFileConverterExportObject::ElementCode(std::int32_t typeCode)
{
    const auto* found = std::find_if(std::begin(kConverterCodes), std::end(kConverterCodes),
                                     [typeCode](const auto& entry) { return entry.first == typeCode; });
    return found == std::end(kConverterCodes) ? 0 : found->second;
}

std::int32_t OBFileConverterExportObject::ElementType(std::int32_t code)
{
    const auto* found = std::find_if(std::begin(kConverterCodes), std::end(kConverterCodes),
                                     [code](const auto& entry) { return entry.second == code; });
    return found == std::end(kConverterCodes) ? OBElement::kGeneral : found->first;
}

bool OBFileConverterExportObject::DoStep(std::uint32_t& position)
{
    // Position 0 means that nothing is written yet. Keeping later positions one above the offset
    // lets the paragraph at offset 0 follow in the same step without the header being repeated.
    if (position == 0) {
        for (const std::int32_t word : {static_cast<std::int32_t>(kSignature), 1, 0, 0, 0})
            WriteLong(word);
        position = 1;
    }
    const auto offset = static_cast<std::int32_t>(position - 1);
    // Without a source the range stays empty, and the file still gets one record with no text.
    OBGenericRange<int> paragraph{offset, offset};
    if (Source() != nullptr)
        paragraph = Source()->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
    const std::string text = SourceText(paragraph.mStart, paragraph.mEnd);
    WriteLong(static_cast<std::int32_t>(kParagraphRecord));
    // The length counts the four bytes of the element code as well as the text: 6 bytes of text
    // give 10.
    WriteLong(static_cast<std::int32_t>(text.size()) + 4);
    WriteLong(ElementCode(ElementTypeAt(offset)));
    Write(text);
    const std::int32_t end = std::max(paragraph.mEnd, offset);
    // A paragraph covering 0 to 6 leaves position 7, so the next step starts at offset 6.
    position = static_cast<std::uint32_t>(end + 1);
    return end < SourceLength();
}
