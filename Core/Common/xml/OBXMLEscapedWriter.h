// Writes a document's UTF-16 text as escaped UTF-8, gathered in a buffer and handed to the target in large pieces,
// in the same bytes the parser library's formatter gives but without its per-character dispatch.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

#include <string>
#include <string_view>

class OBXMLEscapedWriter {
public:
    explicit OBXMLEscapedWriter(XERCES_CPP_NAMESPACE::XMLFormatTarget& target) : mTarget(target) {}
    OBXMLEscapedWriter(const OBXMLEscapedWriter&) = delete;
    OBXMLEscapedWriter& operator=(const OBXMLEscapedWriter&) = delete;
    // What is still buffered is handed on; call Flush first where the target's errors must be seen.
    ~OBXMLEscapedWriter();

    // Markup and names, written as they are.
    void Raw(std::string_view ascii);
    void Raw(std::u16string_view text);
    // Character data: &, < and > escaped.
    void Text(std::u16string_view text);
    // An attribute value: quotes escaped as well.
    void AttributeValue(std::u16string_view value);
    void Flush();

    // The value as AttributeValue writes it.
    static std::string EscapedAttribute(std::u16string_view value);
    // The text as Text writes it.
    static std::string EscapedText(std::u16string_view text);

private:
    enum class Escapes { kNone, kText, kAttribute };

    static void Append(std::string& out, std::u16string_view text, Escapes escapes);
    void FlushWhenFull();

    XERCES_CPP_NAMESPACE::XMLFormatTarget& mTarget;
    std::string mBuffer;
};
