/*
 * Collects the formatter's chunks by their count, without looking for a terminator.
 */
#include "Core/Common/xml/OBStringFormatTarget.h"

void OBStringFormatTarget::writeChars(const XMLByte* bytes, XMLSize_t count, XERCES_CPP_NAMESPACE::XMLFormatter*)
{
    mBytes.append(reinterpret_cast<const char*>(bytes), count);
}
