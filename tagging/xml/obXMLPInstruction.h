// A processing instruction, the XML declaration included: its target and text, every "?>" held as "?&gt;".
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLPInstruction : public obXMLLeaf {
public:
    explicit obXMLPInstruction(std::string_view text) { SetData(text); }

    std::string GetName() const override { return "Processing Instruction"; }
    std::string GetData() const override;
    void SetData(std::string_view value) override;
    void SetName(std::string_view) override {}

protected:
    std::string Written() const override;

private:
    std::string mData;
};
