/*
 * Saves a document as XML: a function chosen for the format gathers the document's parts, and the
 * factory picks a writer to suit them. After a real save, as opposed to a copy, the document takes
 * on the new file and title and is backed up.
 */
#include "Common/OBXMLFormat.h"

#include "Common/OBBackupMgr.h"
#include "Common/OBXMLDocumentFactory.h"
#include "Core/Common/OBDocument.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBPlatformDocument.h"
#include "Core/Common/OBStringResource.h"
#include "TxeText/Common/OBTxeDocument.h"

namespace {

constexpr std::int32_t kDescriptionString = 61590;

} // namespace

OBXMLDocumentParts OBXMLFormat::TextParts(OBTxeDocument& document)
{
    return {&document, document.GetText(), &document.GetUserData(), nullptr, nullptr, false};
}

std::string OBXMLFormat::GetDescription() const
{
    return OBStringResource(kDescriptionString).GetString();
}

void OBXMLFormat::Save(OBDocument* document, const OBFileSpec& file, int saveCopy)
{
    OBXMLDocumentParts parts = mPartsOf(*document);
    // Set here whatever the parts function filled in, so the writer is tied to the document being
    // saved.
    parts.document = document;
    const std::unique_ptr<OBXMLDocument> writer = OBXMLDocumentFactory::Instance().CreateFor(parts);
    if (!writer)
        return;
    writer->Save(file);
    // A copy leaves the document with its own file and title, and no backup is made.
    if (saveCopy != 0)
        return;
    // Comes after the writing, so an exception from the writer leaves the document on its former
    // file.
    document->GetPlatformDocument()->AdoptFileSpec(file);
    document->SetTitle(file.GetName());
    OBBackupMgr::Backup(*document, file.GetName());
}
