// The reader and writer of one document in the XML document format: the root element Ombrel with its Version,
// DocumentType and Template, and inside it the sections of the document's kind.
#pragma once

#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Core/Common/xml/OBXML.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class OBFileSpec;
class OBXMLPageLayoutNode;
class OBXMLText;

class OBXMLDocument {
public:
    // Files larger than this are refused unread.
    static constexpr std::size_t kLargestFile = 256u << 20;

    virtual ~OBXMLDocument() = default;
    OBXMLDocument(const OBXMLDocument&) = delete;
    OBXMLDocument& operator=(const OBXMLDocument&) = delete;

    // The parsed document when the bytes are one of this format, else null.
    static std::unique_ptr<OBXML> OpenBytes(std::string_view bytes);
    // Also null for a file that cannot be read or is too large.
    static std::unique_ptr<OBXML> OpenFile(const OBFileSpec& file);
    // Each reads and parses the whole file again, unless it is kept or its first byte cannot begin XML; a refused file
    // answers false.
    static bool IsXMLDocumentFile(const OBFileSpec& file);
    static bool IsTemplateFile(const OBFileSpec& file);
    static bool IsScriptFile(const OBFileSpec& file);
    static bool IsTextFile(const OBFileSpec& file);
    // For a file that is XML, or begins as XML, and does not parse: why. Nothing for one that is no
    // XML at all, or parses.
    static std::optional<OBXMLParseProblem> DamageOf(const OBFileSpec& file);

    // While one lives, the file last parsed to learn its kind is kept, so that opening it next takes that parse
    // instead of parsing the file again; a file whose size or time of writing changed meanwhile is parsed afresh.
    class StKeepParsedFile {
    public:
        StKeepParsedFile();
        ~StKeepParsedFile();
        StKeepParsedFile(const StKeepParsedFile&) = delete;
        StKeepParsedFile& operator=(const StKeepParsedFile&) = delete;
    };

    // "Script" or "Text".
    virtual std::string GetDocumentType() const = 0;

    // Reads the parsed file into the parts, reporting progress under the file's name. A document read from a file
    // with characters Mac OS Roman cannot hold shows one warning.
    void ReadInto(const OBXMLDocumentParts& parts, const std::string& fileName);
    // The whole document as the file holds it.
    std::string SaveToBytes();
    // Replaces the file whole once every byte is ready; a failure throws and leaves the file and the modified mark.
    void Save(const OBFileSpec& file);

    // The Template value of the file read.
    bool IsTemplate() const { return mTemplate; }
    // Characters of the file read that Mac OS Roman could not hold, each read as "?".
    std::size_t CountReplacedCharacters() const { return mXML->CountReplacedCharacters(); }

protected:
    // The cursor holds the parsed file, or an empty document to write into.
    OBXMLDocument(std::shared_ptr<OBXML> xml, const OBXMLDocumentParts& parts);

    virtual void Write();
    virtual void Read();
    virtual std::unique_ptr<OBXMLText> MakeXMLText() = 0;
    virtual void WriteContent(OBXMLText& xmlText) = 0;
    virtual void ReadContent(OBXMLText& xmlText) = 0;
    virtual std::unique_ptr<OBXMLPageLayoutNode> CreatePageLayoutNode() = 0;

    OBXML& GetXML() const { return *mXML; }
    const OBXMLDocumentParts& GetParts() const { return mParts; }

private:
    friend class OBXMLDocumentFactory;

    static std::string DocumentTypeOf(const OBFileSpec& file);
    // The attribute of the file's root element, empty for a refused file.
    static std::string RootAttributeOf(const OBFileSpec& file, const char* name);
    void WriteRoot();

    OBXMLDocumentParts mParts;
    bool mTemplate = false;
    std::shared_ptr<OBXML> mXML;
};
