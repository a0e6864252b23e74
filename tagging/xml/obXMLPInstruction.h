// A processing instruction, the XML declaration included: its target and text, every "?>" held as "?&gt;",
// the target's too: one holding "?>" (a "?" read in place of a character Mac OS Roman lacks, or one the program
// set) would end the instruction early when written.
#pragma once

#include "tagging/xml/obXMLDelimitedLeaf.h"

#include <string>
#include <string_view>

class obXMLPInstruction : public obXMLDelimitedLeaf {
public:
    explicit obXMLPInstruction(std::string_view text) : obXMLDelimitedLeaf("<?", "?>") { SetData(text); }

    std::string GetName() const override { return "Processing Instruction"; }
    void SetName(std::string_view) override {}
};
