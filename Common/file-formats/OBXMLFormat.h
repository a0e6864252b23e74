// The XML document format as an entry of a document's save-as list.
#pragma once

#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Core/Common/documents/OBSaveAsFormat.h"

#include <functional>

class OBTxeDocument;

class OBXMLFormat : public OBSaveAsFormatImp {
public:
    // What the format saves of a document; the document kind that lists the format knows its parts.
    using PartsOf = std::function<OBXMLDocumentParts(OBDocument& document)>;

    explicit OBXMLFormat(PartsOf partsOf) : mPartsOf(std::move(partsOf)) {}

    // What a text document that is not a script saves: its main text and the user data it keeps.
    static OBXMLDocumentParts TextParts(OBTxeDocument& document);

    std::string GetExtension() const override { return "obx"; }
    std::string GetDescription() const override;
    // A non-zero flag saves a copy: the document stays bound to its file and title. A failure throws and leaves
    // both, and the document modified.
    void Save(OBDocument* document, const OBFileSpec& file, int saveCopy) override;

private:
    PartsOf mPartsOf;
};
