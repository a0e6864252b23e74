// A comment; its text holds no two hyphens in a row and does not end with one.
#pragma once

#include "tagging/xml/obXMLLeaf.h"

#include <string>
#include <string_view>

class obXMLComment : public obXMLLeaf {
public:
    explicit obXMLComment(std::string_view text) { SetData(text); }

    std::string GetName() const override { return "Comment"; }
    std::string GetData() const override { return mComment; }
    void SetData(std::string_view value) override;
    void SetName(std::string_view) override {}

protected:
    std::string Written() const override;

private:
    std::string mComment;
};
