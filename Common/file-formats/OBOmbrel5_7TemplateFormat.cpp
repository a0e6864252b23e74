/*
 * Gives the older template format its own description; saving is inherited from the binary format.
 */
#include "Common/file-formats/OBOmbrel5_7TemplateFormat.h"

#include "Core/Common/strings/OBStringResource.h"

namespace {

constexpr std::int32_t kTemplate57Description = 236;

} // namespace

std::string OBOmbrel5_7TemplateFormat::GetDescription() const
{
    return OBStringResource(kTemplate57Description).GetString();
}
