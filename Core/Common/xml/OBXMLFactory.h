// Makes XML cursors and owns the parser library's process-wide set-up.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/xml/OBXML.h"

#include <memory>
#include <string>
#include <string_view>

class OBXMLFactory : public OBAbstractSingleton<OBXMLFactory> {
public:
    // The installed factory; throws OBAssert once it was deleted at exit. Defined beside the
    // implementation, so that using it links the implementation that installs itself.
    static OBXMLFactory* Instance();

    // A cursor without a document.
    [[nodiscard]] virtual std::unique_ptr<OBXML> Create() = 0;
    // A cursor on the parsed document, read into a light tree when that keeps all the document holds;
    // null when the document is malformed or refused.
    [[nodiscard]] virtual std::unique_ptr<OBXML> CreateParsed(std::string_view bytes) = 0;
    // A cursor that builds a new document to write, lighter than one that also parses.
    [[nodiscard]] virtual std::unique_ptr<OBXML> CreateForWriting() = 0;
    // The text without the characters XML 1.0 does not allow (C0 controls other than tab, line feed
    // and carriage return).
    [[nodiscard]] virtual std::string MakeXMLSafe(std::string_view text) = 0;
};
