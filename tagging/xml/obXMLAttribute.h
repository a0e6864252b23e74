// A name and its value, decoded. Its element writes it; it has no bytes of its own.
#pragma once

#include "tagging/xml/obXMLObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class obXMLAttribute : public obXMLObject {
public:
    // The value's references are decoded once.
    obXMLAttribute(std::string_view name, std::string_view value);
    obXMLAttribute(std::string_view name, std::int32_t value);
    // The parser's: a value decoded already.
    static std::shared_ptr<obXMLAttribute> Decoded(std::string name, std::string value);

    // name="value", the value escaped as the word processor's writer escapes it.
    std::string GetXMLString() const override;
    std::string GetName() const override { return mName; }
    std::string GetData() const override { return mData; }
    void SetData(std::string_view value) override;
    void SetName(std::string_view name) override;
    void MarkChanged() override { mChanged = true; }
    std::string GetValue() const { return mData; }

    // Changed since it was parsed, so that its element writes its start tag anew.
    bool IsChanged() const { return mChanged; }

private:
    obXMLAttribute() = default;

    std::string mName;
    std::string mData;
    bool mChanged = true;
};
