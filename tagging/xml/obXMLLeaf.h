// A node without children: it writes the bytes it was parsed from until it changes, else its values.
#pragma once

#include "tagging/xml/obXMLObject.h"
#include "tagging/xml/obXMLSource.h"

#include <string>

class obXMLLeaf : public obXMLObject {
public:
    std::string GetXMLString() const final
    {
        const std::string* source = mSource.Bytes();
        return source != nullptr ? *source : Written();
    }
    void MarkChanged() final { mSource.Forget(); }
    // The parser's: the bytes this node was read from.
    void KeepSource(std::string bytes) { mSource.Keep(std::move(bytes)); }

protected:
    // The node's text made from its values, in the file's encoding.
    virtual std::string Written() const = 0;

private:
    obXMLSource mSource;
};
