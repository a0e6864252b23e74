/*
 * Enters the first child with the name and calls ReadOne on it and each later sibling so named.
 */
#include "Common/file-formats/OBXMLCollectionReader.h"

#include "Core/Common/xml/OBXMLNodeAccess.h"

void OBXMLCollectionReader::ReadAll(std::string_view name)
{
    const OBXMLReadNode collection(mXML, name);
    if (!collection.IsEntered())
        return;
    do
        ReadOne();
    while (mXML.MoveToNextSibling(name));
}
