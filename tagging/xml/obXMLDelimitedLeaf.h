// A node written as its opening mark, its text and its closing mark (a CDATA section, a processing
// instruction). The stored text holds every closing mark with its ">" as "&gt;", so that the text cannot end
// the node early; GetData gives the marks back.
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLDelimitedLeaf : public obXMLLeaf {
public:
    std::string GetData() const final;
    void SetData(std::string_view value) final;

protected:
    // The marks must outlive the node: string literals.
    obXMLDelimitedLeaf(std::string_view opening, std::string_view closing);
    std::string Written() const final;

private:
    std::string_view mOpening;
    std::string_view mClosing;
    std::string mProtectedClosing;
    std::string mData;
};
