#include "Common/exporters/OBFileConverterExportObject.h"

#include "Common/elements/OBElement.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "TxeText/Common/OBMultiPageText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t FourCharCode(const char (&code)[5])
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(code[0]) << 24 |
                                     static_cast<std::uint32_t>(code[1]) << 16 |
                                     static_cast<std::uint32_t>(code[2]) << 8 | static_cast<std::uint32_t>(code[3]));
}

} // namespace

std::int32_t OBFileConverterExportObject::ElementCode(std::int32_t typeCode)
{
    static constexpr std::pair<std::int32_t, std::int32_t> kCodes[] = {
        {OBElement::kSceneHeading, 1}, {OBElement::kAction, 2},     {OBElement::kCharacter, 3},
        {OBElement::kParenthetical, 4}, {OBElement::kDialogue, 5},  {OBElement::kTransition, 6},
        {OBElement::kCastList, 7},      {OBElement::kAct, 8}};
    const auto* found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [typeCode](const auto& entry) { return entry.first == typeCode; });
    return found == std::end(kCodes) ? 0 : found->second;
}

bool OBFileConverterExportObject::DoStep(std::uint32_t& position)
{
    if (position == 0) {
        for (const std::int32_t word : {FourCharCode("FCF2"), 1, 0, 0, 0})
            WriteLong(word);
        position = 1;
    }
    const auto offset = static_cast<std::int32_t>(position - 1);
    OBGenericRange<int> paragraph{offset, offset};
    if (Source() != nullptr)
        paragraph = Source()->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
    const std::string text = SourceText(paragraph.mStart, paragraph.mEnd);
    WriteLong(FourCharCode("FTXT"));
    WriteLong(static_cast<std::int32_t>(text.size()) + 4);
    WriteLong(ElementCode(ElementTypeAt(offset)));
    Write(text);
    const std::int32_t end = std::max(paragraph.mEnd, offset);
    position = static_cast<std::uint32_t>(end + 1);
    return end < SourceLength();
}
