#include "Core/Common/xml/OBXercesAttributeValue.h"

#include "Core/Common/xml/OBXercesXMLFactory.h"

#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

void OBXercesAttributeValue::Write(XMLFormatter& formatter, std::u16string_view value)
{
    formatter.formatBuf(value.data(), value.size(), XMLFormatter::AttrEscapes);
    formatter << XMLFormatter::NoEscapes;
}

std::string OBXercesAttributeValue::ToUTF8(std::u16string_view value)
{
    OBXercesXMLFactory::InitialiseLibrary();
    MemBufFormatTarget target;
    XMLFormatter formatter(u"UTF-8", XMLUni::fgVersion1_0, &target, XMLFormatter::NoEscapes,
                           XMLFormatter::UnRep_CharRef);
    Write(formatter, value);
    return {reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen()};
}
