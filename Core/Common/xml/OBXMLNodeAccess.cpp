/*
 * The base destructor undoes the one step down a constructor made, so nested scopes must end
 * innermost first.
 */
#include "Core/Common/xml/OBXMLNodeAccess.h"

OBXMLNodeAccess::~OBXMLNodeAccess()
{
    if (mEntered)
        mXML->MoveToParent();
}

OBXMLReadNode::OBXMLReadNode(OBXML& xml, std::string_view name)
    : OBXMLNodeAccess(xml, xml.MoveToChild(name))
{
}

OBXMLNewNode::OBXMLNewNode(OBXML& xml, std::string_view name)
    : OBXMLNodeAccess(xml, (xml.AppendChild(name), true))
{
}
