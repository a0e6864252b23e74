#include "Core/Common/xml/OBXercesXMLFactory.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBBuiltXML.h"
#include "Core/Common/xml/OBParsedXML.h"
#include "Core/Common/xml/OBXercesXML.h"
#include "Core/Common/xml/OBXercesXMLText.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

XERCES_CPP_NAMESPACE_USE

bool OBXercesXMLFactory::sLibraryInitialised = false;

namespace {

[[maybe_unused]] const OBXMLFactory* const sInstalled = new OBXercesXMLFactory;

} // namespace

// The parser library sets up its network library's global state, the TLS libraries' included, as it starts, for
// reading documents from the network, which no parse here ever does. The program's own definitions, which the
// loader finds before the network library's, leave that undone; should that library ever be used, it sets itself up
// on its first handle.
extern "C" int curl_global_init(long /*flags*/)
{
    return 0;
}

extern "C" void curl_global_cleanup()
{
}

OBXMLFactory* OBXMLFactory::Instance()
{
    OBXMLFactory* factory = OBAbstractSingleton<OBXMLFactory>::Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBXercesXMLFactory");
    return factory;
}

OBXercesXMLFactory::~OBXercesXMLFactory()
{
    if (sLibraryInitialised) {
        XMLPlatformUtils::Terminate();
        sLibraryInitialised = false;
    }
}

void OBXercesXMLFactory::InitialiseLibrary()
{
    if (sLibraryInitialised)
        return;
    try {
        XMLPlatformUtils::Initialize();
    } catch (const XMLException&) {
        throw OBException("The XML parser could not start.", 0);
    }
    sLibraryInitialised = true;
}

std::unique_ptr<OBXML> OBXercesXMLFactory::Create()
{
    InitialiseLibrary();
    return std::make_unique<OBXercesXML>();
}

std::unique_ptr<OBXML> OBXercesXMLFactory::CreateParsed(std::string_view bytes)
{
    InitialiseLibrary();
    auto light = std::make_unique<OBParsedXML>();
    switch (light->ParseLight(bytes)) {
    case OBXercesTreeReader::Result::kRead:
        return light;
    case OBXercesTreeReader::Result::kRefused:
        return nullptr;
    case OBXercesTreeReader::Result::kNeedsDOM:
        break;
    }
    auto dom = std::make_unique<OBXercesXML>();
    if (!dom->Parse(bytes))
        return nullptr;
    return dom;
}

std::unique_ptr<OBXML> OBXercesXMLFactory::CreateForWriting()
{
    InitialiseLibrary();
    return std::make_unique<OBBuiltXML>();
}

std::string OBXercesXMLFactory::MakeXMLSafe(std::string_view text)
{
    InitialiseLibrary();
    return OBMacRoman::FromUTF16(OBXercesXMLText::ToCleanDOM(text)).text;
}
