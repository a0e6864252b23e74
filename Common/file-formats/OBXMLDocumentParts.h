// What the XML document format reads and writes of a document, as the document kinds hand it over.
#pragma once

#include "Core/Common/xml/OBXMLUserData.h"

class OBDocument;
class OBMultiPageText;
class OBScript;
class OBSplitViewHost;

struct OBXMLDocumentParts {
    // Null when no document stands behind the parts: nothing is then marked saved or opened from a template.
    OBDocument* document = nullptr;
    // A text document's text; a script's is the script's text.
    OBMultiPageText* text = nullptr;
    OBXMLUserDataList* userData = nullptr;
    // Set for a script only, with its title page.
    OBScript* script = nullptr;
    OBMultiPageText* titlePage = nullptr;
    bool saveAsTemplate = false;
    // A script's window; null stands for none.
    OBSplitViewHost* splitView = nullptr;
};
