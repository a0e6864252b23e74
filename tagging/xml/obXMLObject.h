// A node of the toolkit's trees. Text is Mac OS Roman inside; GetXMLString gives the bytes of the file.
// A parsed node keeps the bytes it came from and writes them back until it is changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class obXMLObject {
public:
    virtual ~obXMLObject() = default;

    virtual std::string GetXMLString() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetData() const = 0;
    virtual void SetData(std::string_view value) = 0;
    virtual void SetName(std::string_view name) = 0;
    // Forgets the bytes the node was read from, so that it is written from its values.
    virtual void MarkChanged() = 0;
};

using obXMLObjectRef = std::shared_ptr<obXMLObject>;
