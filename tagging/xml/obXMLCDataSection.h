// A CDATA section: its text undecoded, every "]]>" held as "]]&gt;".
#pragma once

#include "tagging/xml/obXMLDelimitedLeaf.h"

#include <string>
#include <string_view>

class obXMLCDataSection : public obXMLDelimitedLeaf {
public:
    explicit obXMLCDataSection(std::string_view text) : obXMLDelimitedLeaf("<![CDATA[", "]]>") { SetData(text); }

    std::string GetName() const override { return "CDATA"; }
    void SetName(std::string_view) override {}
};
