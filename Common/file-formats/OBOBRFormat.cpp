/*
 * Saves a script through its text document's binary save and takes the format's description from
 * the string resources.
 */
#include "Common/file-formats/OBOBRFormat.h"

#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

namespace {

constexpr std::int32_t kDescriptionString = 233;

} // namespace

std::string OBOBRFormat::GetDescription() const
{
    return OBStringResource(kDescriptionString).GetString();
}

void OBOBRFormat::Save(OBDocument* document, const OBFileSpec& file, int)
{
    // The cast throws std::bad_cast for a document of another kind.
    dynamic_cast<OBTxeDocument&>(*document).SaveToFile(OBFile(file));
}
