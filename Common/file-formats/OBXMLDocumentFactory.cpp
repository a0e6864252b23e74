/*
 * Chooses between two document classes, OBSPXMLDocument for a script and OBTextXMLDocument for
 * other text. For writing, the parts decide and a fresh XML tree is made; for reading, the
 * attributes of the parsed XML decide. Opening a file and opening bytes both end in
 * CreateFromParsed, and ReadFile adds the check that a script's file has a script to go into.
 */
#include "Common/file-formats/OBXMLDocumentFactory.h"

#include "Common/file-formats/xml-script/OBSPXMLDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/xml/OBXMLFactory.h"

OBXMLDocumentFactory& OBXMLDocumentFactory::Instance()
{
    static OBXMLDocumentFactory factory;
    return factory;
}

std::unique_ptr<OBXMLDocument> OBXMLDocumentFactory::CreateFor(const OBXMLDocumentParts& parts)
{
    std::shared_ptr<OBXML> xml = OBXMLFactory::Instance()->CreateForWriting();
    // Tested before the text, because a script's parts carry a text as well.
    if (parts.script != nullptr)
        return std::unique_ptr<OBXMLDocument>(new OBSPXMLDocument(std::move(xml), parts));
    if (parts.text != nullptr)
        return std::unique_ptr<OBXMLDocument>(new OBTextXMLDocument(std::move(xml), parts));
    return nullptr;
}

std::unique_ptr<OBXMLDocument> OBXMLDocumentFactory::CreateFromFile(const OBFileSpec& file)
{
    return CreateFromParsed(OBXMLDocument::OpenFile(file));
}

std::unique_ptr<OBXMLDocument> OBXMLDocumentFactory::CreateFromBytes(std::string_view bytes)
{
    return CreateFromParsed(OBXMLDocument::OpenBytes(bytes));
}

void OBXMLDocumentFactory::ReadFile(const OBFileSpec& file, const OBXMLDocumentParts& parts)
{
    const std::unique_ptr<OBXMLDocument> reader = CreateFromFile(file);
    if (!reader || (parts.script == nullptr && dynamic_cast<OBSPXMLDocument*>(reader.get()) != nullptr))
        throw OBNotAOmbrelFileException();
    reader->ReadInto(parts, file.GetName());
}

std::unique_ptr<OBXMLDocument> OBXMLDocumentFactory::CreateFromParsed(std::unique_ptr<OBXML> xml)
{
    if (!xml)
        return nullptr;
    // Both attributes are read before the move below, which leaves xml null.
    const bool isTemplate = xml->GetAttribute("Template") == "Yes";
    // The match is exact: any other text, "script" included, gives the text document's reader.
    const bool isScript = xml->GetAttribute("DocumentType") == "Script";
    std::shared_ptr<OBXML> parsed = std::move(xml);
    std::unique_ptr<OBXMLDocument> document(isScript ? new OBSPXMLDocument(std::move(parsed), {})
                                                     : new OBTextXMLDocument(std::move(parsed), {}));
    document->mTemplate = isTemplate;
    return document;
}
