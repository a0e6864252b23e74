// The FontSpec element, which carries a whole font as the seven text attributes.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/xml/OBXML.h"

namespace OBXMLFontSpecNode {

// Appends a FontSpec under the cursor with every valid field; the cursor stays where it was.
void Write(OBXML& xml, const OBFontDesc& desc);
// Every field of the font.
void Write(OBXML& xml, const OBFontSpec& spec);

// The fields of the first FontSpec under the cursor; nothing valid when there is none. The cursor
// stays where it was.
OBFontDesc Read(OBXML& xml);
// Sets each valid field of the description on the font through its setters; the style only when
// some style bit is valid, as the described bits within the valid ones.
void Apply(const OBFontDesc& desc, OBFontSpec& spec);

} // namespace OBXMLFontSpecNode
