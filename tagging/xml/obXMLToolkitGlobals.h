// The toolkit's free operations and its program-wide settings: white space, escaping, the layout of
// written XML and the dialect. Positions count from 1, with 0 for none.
#pragma once

#include "tagging/xml/obXMLDialect.h"
#include "tagging/xml/obXMLObject.h"

#include <memory>
#include <string>
#include <string_view>

class obXMLElement;

namespace obXMLToolkitGlobals {

// Space, tab, line feed and carriage return; a text of any other length is not white space.
bool IsWhiteSpaceChar(std::string_view c);
bool IsWhiteSpace(char c);
int WhiteSpaceInStr(std::string_view s, int start = 1);
int NonWhiteSpaceInStr(std::string_view s, int start = 1);
std::string_view Trim(std::string_view s);
std::string_view TrimRight(std::string_view s);

// Throws RuntimeException for a node that is not an element.
std::shared_ptr<obXMLElement> CastToXMLElement(const obXMLObjectRef& node);

std::string obXMLLineBreak();
void SetXMLLineBreakMac();
std::string obXMLIndentationCharacter();
void SetXMLIndentationCharacter(std::string_view unit);
bool UseXMLFormatting();
void SetUseXMLFormatting(bool on);

const obXMLDialect& Dialect();
void SetDialect(const obXMLDialect& dialect);

// "&", "<" and ">" escaped, in the file's encoding.
std::string EncodeXMLText(std::string_view s);
// References decoded once; one that is unknown or malformed stands as written.
std::string DecodeXMLText(std::string_view s);

// An element made from the name as tag text, holding one text section made from the text.
std::shared_ptr<obXMLElement> obXMLElementText(std::string_view name, std::string_view text);
// The same with the text as it stands, nothing decoded; the writer escapes it.
std::shared_ptr<obXMLElement> obXMLElementPlainText(std::string_view name, std::string_view text);

} // namespace obXMLToolkitGlobals
