// The elements of the objects a script's texts embed (notes, omitted scenes, dual dialogue), alike in the script's
// own text, in the texts of its objects and in a note's text: the writer is chosen by the object's kind, the reader
// by the element's name.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <memory>
#include <string_view>

class OBSPText;
class OBSPXMLText;
class OBTxeText;
class OBXML;
class OBXMLNodeReader;
class OBXMLNodeWriter;
class OBXMLText;

namespace OBXMLEmbeddedObjects {

// The writer of the object at the run of the text, standing on its new element with the object's revision mark;
// null for a kind with no element of its own. Script paragraphs inside it take the script's elements. The text and
// the script must outlive the writer.
std::unique_ptr<OBXMLNodeWriter> MakeWriter(OBXML& xml, OBSPText& script, OBTxeText& text,
                                            const OBGenericRange<int>& run);

// The reader of the element of that name under the cursor, which puts the object it reads at the end of the target,
// the script's text or one of its notes'; null for a name of no object. The owner hands the element's children on;
// the script being read gives the elements and note definitions. All must outlive the reader.
std::unique_ptr<OBXMLNodeReader> MakeReader(std::string_view name, OBXMLText& owner, OBXML& xml, OBSPXMLText& script,
                                            OBTxeText& target);

} // namespace OBXMLEmbeddedObjects
