// A "<!" declaration, such as a document type: its keyword and the rest, kept as text and never processed.
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLDeclaration : public obXMLLeaf {
public:
    // The text between "<!" and ">".
    explicit obXMLDeclaration(std::string_view text);
    obXMLDeclaration(std::string_view type, std::string_view data) : mType(type), mData(data) {}

    std::string GetName() const override { return mType; }
    std::string GetData() const override { return mData; }
    void SetData(std::string_view value) override;
    void SetName(std::string_view name) override;

protected:
    std::string Written() const override;

private:
    std::string mType;
    std::string mData;
};
