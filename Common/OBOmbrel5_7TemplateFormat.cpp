#include "Common/OBOmbrel5_7TemplateFormat.h"

#include "Core/Common/OBFile.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBStringResource.h"
#include "TxeText/Common/OBTxeDocument.h"

namespace {

constexpr std::int32_t kDescriptionString = 236;

} // namespace

std::string OBOmbrel5_7TemplateFormat::GetDescription() const
{
    return OBStringResource(kDescriptionString).GetString();
}

void OBOmbrel5_7TemplateFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    dynamic_cast<OBTxeDocument&>(*document).SaveToFile(OBFile(file));
}
