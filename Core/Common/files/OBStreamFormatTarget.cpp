/*
 * Passes serialised bytes on to the stream unchanged. The stream takes a signed 32-bit count, so
 * the size is asserted to fit before it is narrowed.
 */
#include "Core/Common/files/OBStreamFormatTarget.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <limits>

void OBStreamFormatTarget::writeChars(const XMLByte* bytes, XMLSize_t count,
                                      XERCES_CPP_NAMESPACE::XMLFormatter*)
{
    OB_ASSERT(count <= std::numeric_limits<std::int32_t>::max(), "Core/Common/OBStreamFormatTarget");
    mStream->WriteBytes(bytes, static_cast<std::int32_t>(count));
}
