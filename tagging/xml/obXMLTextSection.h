// Character data. Its data holds every "]]>" as "]]&gt;"; GetData and GetText give it back.
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLTextSection : public obXMLLeaf {
public:
    // The text as a file holds it: its references are decoded once.
    explicit obXMLTextSection(std::string_view text = {});

    std::string GetName() const override { return "Text"; }
    std::string GetData() const override;
    void SetData(std::string_view value) override;
    void SetName(std::string_view) override {}
    bool IsWhiteSpace() const;
    std::string GetText() const { return GetData(); }

protected:
    std::string Written() const override;

private:
    std::string mData;
};
