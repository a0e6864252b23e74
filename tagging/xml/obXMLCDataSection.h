// A CDATA section: its text undecoded, every "]]>" held as "]]&gt;".
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLCDataSection : public obXMLLeaf {
public:
    explicit obXMLCDataSection(std::string_view text) { SetData(text); }

    std::string GetName() const override { return "CDATA"; }
    std::string GetData() const override;
    void SetData(std::string_view value) override;
    void SetName(std::string_view) override {}

protected:
    std::string Written() const override;

private:
    std::string mData;
};
