// Makes the reader and writer of the XML document format that fits a document or a file.
#pragma once

#include "Common/file-formats/OBXMLDocument.h"

#include <memory>
#include <string_view>

class OBFileSpec;

class OBXMLDocumentFactory {
public:
    static OBXMLDocumentFactory& Instance();
    virtual ~OBXMLDocumentFactory() = default;

    // A script's writer when the parts hold a script, a text document's when they hold a text; null otherwise.
    virtual std::unique_ptr<OBXMLDocument> CreateFor(const OBXMLDocumentParts& parts);
    // The reader of a file of the format, holding it parsed; null when the file is refused.
    virtual std::unique_ptr<OBXMLDocument> CreateFromFile(const OBFileSpec& file);
    // The same for the bytes of a file.
    std::unique_ptr<OBXMLDocument> CreateFromBytes(std::string_view bytes);
    // Reads the file into the parts under the file's name. A refused file, and a script's file when the parts hold
    // no script, throw OBNotAOmbrelFileException before anything is read.
    void ReadFile(const OBFileSpec& file, const OBXMLDocumentParts& parts);

private:
    static std::unique_ptr<OBXMLDocument> CreateFromParsed(std::unique_ptr<OBXML> xml);
};
