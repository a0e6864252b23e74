/*
 * Copies the source slice by slice, converting line ends first and then the encoding.
 */
#include "Common/exporters/OBTextExportObject.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::int32_t kCharactersPerStep = 1024;

} // namespace

bool OBTextExportObject::DoStep(std::uint32_t& position)
{
    const std::int32_t length = SourceLength();
    const std::int32_t start = static_cast<std::int32_t>(position);
    // A text of 2500 characters goes out as 0 to 1024, 1024 to 2048 and 2048 to 2500.
    const std::int32_t end = std::min(start + kCharactersPerStep, length);
    Write(OBMacRoman::ToUTF8(OBStringUtil::ToCRLF(SourceText(start, end))));
    position = static_cast<std::uint32_t>(std::max(end, start));
    return end < length;
}
