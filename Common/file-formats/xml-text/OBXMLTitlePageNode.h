// Stores a script's title page, a text with its own header and footer and text state, in TitlePage.
#pragma once

class OBMultiPageText;
class OBXML;

namespace OBXMLTitlePageNode {

// The cursor stands on the root and stays there. The caller empties the title page first; without the element
// nothing is read.
void ReadTitlePage(OBMultiPageText& titlePage, OBXML& xml);
void WriteTitlePage(OBMultiPageText& titlePage, OBXML& xml);

} // namespace OBXMLTitlePageNode
