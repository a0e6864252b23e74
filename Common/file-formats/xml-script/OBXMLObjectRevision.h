// The revision stamp of an embedded object's characters, as the RevisionID attribute of the object's element: an
// object has no Text element to carry it.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBTxeText;
class OBXML;

namespace OBXMLObjectRevision {

// With the cursor on the object's element; nothing for an object no revision stamps.
void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& object);
// With the cursor on the object's element, for the object at the offset of the text.
void Read(OBXML& xml, OBTxeText& text, std::int32_t offset);

} // namespace OBXMLObjectRevision
