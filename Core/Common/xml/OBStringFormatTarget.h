// Gathers a serialised XML document in a string made with room for it up front: a large document grown piece by
// piece is copied into fresh memory at each growth, and a fresh page costs more than the bytes written to it.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

#include <cstddef>
#include <string>

class OBStringFormatTarget : public XERCES_CPP_NAMESPACE::XMLFormatTarget {
public:
    explicit OBStringFormatTarget(std::size_t room) { mBytes.reserve(room); }

    void writeChars(const XMLByte* bytes, XMLSize_t count,
                    XERCES_CPP_NAMESPACE::XMLFormatter* formatter) override;
    void flush() override {}

    // What was written; the target is left empty.
    std::string Take() { return std::move(mBytes); }

private:
    std::string mBytes;
};
