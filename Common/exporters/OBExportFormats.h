// The formats a document's text is exported in: plain text, layout text, script-based editing text, HTML, RTF, the
// scheduling program's file, the converter file, a script's characters for script-based editing and the list of a
// script's notes.
#pragma once

#include "Core/Common/documents/OBSaveAsFormat.h"

#include <cstdint>
#include <string>

// The description is the numbered text; saving exports the document's main text.
class OBExportFormat : public OBSaveAsFormatImp {
public:
    OBExportFormat(std::string extension, std::int32_t description);

    std::string GetExtension() const override { return mExtension; }
    std::string GetDescription() const override;

private:
    std::string mExtension;
    std::int32_t mDescription;
};

class OBTextOnlyFormat : public OBExportFormat {
public:
    OBTextOnlyFormat() : OBExportFormat("txt", 223) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

class OBTextOnlyWithLayoutFormat : public OBExportFormat {
public:
    OBTextOnlyWithLayoutFormat() : OBExportFormat("txt", 224) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

class OBAvidScriptBasedEditingFormat : public OBExportFormat {
public:
    OBAvidScriptBasedEditingFormat() : OBExportFormat("txt", 230) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

// Asks first whether a long script may be split into several linked files.
class OBHTMLDocumentFormat : public OBExportFormat {
public:
    OBHTMLDocumentFormat() : OBExportFormat("html", 225) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

class OBRichTextFormat : public OBExportFormat {
public:
    OBRichTextFormat() : OBExportFormat("rtf", 226) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

class OBMovieMagicFormat : public OBExportFormat {
public:
    OBMovieMagicFormat() : OBExportFormat("sex", 229) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

class OBFileConverterFormat : public OBExportFormat {
public:
    OBFileConverterFormat() : OBExportFormat("fcf", 231) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

// A script's notes as an XML list; a document whose text is not a script's gives an empty list.
class OBScriptNoteFormat : public OBExportFormat {
public:
    OBScriptNoteFormat() : OBExportFormat("xml", 61592) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};

// Each character's report as a document in the folder of the file given, with their list, MASTER.xml; a document
// whose text is not a script's exports nothing.
class OBAvidXMLFormat : public OBExportFormat {
public:
    OBAvidXMLFormat() : OBExportFormat("xml", 61591) {}
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;
};
