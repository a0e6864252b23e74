/*
 * Saves a document by asking mPartsOf what it consists of and letting the factory choose a writer
 * for those parts. Unless a copy was asked for, the document is then bound to the written file.
 */
#include "Common/file-formats/OBXMLFormat.h"

#include "Core/Common/documents/OBBackupMgr.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/strings/OBStringResource.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

namespace {

constexpr std::int32_t kXMLFormatDescription = 61590;

} // namespace

OBXMLDocumentParts OBXMLFormat::TextParts(OBTxeDocument& document)
{
    // The two nulls are the script and its title page; without a script the factory picks the text
    // document's writer.
    return {&document, document.GetText(), &document.GetUserData(), nullptr, nullptr, false};
}

std::string OBXMLFormat::GetDescription() const
{
    return OBStringResource(kXMLFormatDescription).GetString();
}

void OBXMLFormat::Save(OBDocument* document, const OBFileSpec& file, int saveCopy)
{
    OBXMLDocumentParts parts = mPartsOf(*document);
    parts.document = document;
    const std::unique_ptr<OBXMLDocument> writer = OBXMLDocumentFactory::Instance().CreateFor(parts);
    if (!writer)
        return;
    // Written before the rebinding, so a throw here skips the backup too.
    writer->Save(file);
    if (saveCopy != 0)
        return;
    document->GetPlatformDocument()->AdoptFileSpec(file);
    document->SetTitle(file.GetName());
    OBBackupMgr::Backup(*document, file.GetName());
}
