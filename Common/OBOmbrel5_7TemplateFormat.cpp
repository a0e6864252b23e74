/*
 * Looks the format's description up in the string resources on each call instead of keeping a
 * copy.
 */
#include "Common/OBOmbrel5_7TemplateFormat.h"

#include "Core/Common/OBStringResource.h"

namespace {

constexpr std::int32_t kDescriptionString = 236;

} // namespace

std::string OBOmbrel5_7TemplateFormat::GetDescription() const
{
    return OBStringResource(kDescriptionString).GetString();
}
