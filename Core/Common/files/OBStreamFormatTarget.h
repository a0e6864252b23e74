// Hands each piece of a serialised XML document to an output stream as it is produced.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

class OBOStream;

class OBStreamFormatTarget : public XERCES_CPP_NAMESPACE::XMLFormatTarget {
public:
    // The stream must outlive the target.
    explicit OBStreamFormatTarget(OBOStream& stream) : mStream(&stream) {}

    void writeChars(const XMLByte* bytes, XMLSize_t count,
                    XERCES_CPP_NAMESPACE::XMLFormatter* formatter) override;
    void flush() override {}

private:
    OBOStream* mStream;
};
