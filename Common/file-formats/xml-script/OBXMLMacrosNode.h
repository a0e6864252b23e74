// The Macros section: each macro with its key, elements and alias.
#pragma once

#include "Common/script-text/typing/OBMacroObject.h"
#include "Core/Common/xml/OBXML.h"

#include <vector>

class OBElementList;

class OBXMLMacrosNode {
public:
    // The cursor, the list and the elements must outlive the node.
    OBXMLMacrosNode(OBXML& xml, std::vector<OBMacroObject>& macros, const OBElementList& elements)
        : mXML(xml), mMacros(macros), mElements(elements)
    {
    }

    // Without a Macros under the cursor the list stays; with one, it is replaced by the Macro elements in it. An
    // element or transition of "None" reads as none. The cursor ends where it started.
    void ReadMacros();
    // An alias that names no element is written as working in every element; the cursor stays where it was.
    void WriteMacros();

private:
    void ReadMacro(OBMacroObject& macro);
    void ReadAlias(OBMacroObject& macro);
    void WriteMacro(const OBMacroObject& macro);
    void WriteAlias(const OBMacroObject& macro);

    OBXML& mXML;
    std::vector<OBMacroObject>& mMacros;
    const OBElementList& mElements;
};
