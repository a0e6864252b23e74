/*
 * Wraps the given parts function in one that sets saveAsTemplate on the parts it returns, so the
 * inherited Save needs no template case of its own.
 */
#include "Common/file-formats/OBXMLTemplateFormat.h"

#include "Core/Common/strings/OBStringResource.h"

namespace {

constexpr std::int32_t kXMLTemplateDescription = 232;

} // namespace

OBXMLTemplateFormat::OBXMLTemplateFormat(PartsOf partsOf)
    : OBXMLFormat([partsOf = std::move(partsOf)](OBDocument& document) {
          OBXMLDocumentParts parts = partsOf(document);
          parts.saveAsTemplate = true;
          return parts;
      })
{
}

std::string OBXMLTemplateFormat::GetDescription() const
{
    return OBStringResource(kXMLTemplateDescription).GetString();
}
