// The XML factory over the parser library; it initialises the library once and terminates it
// when the factory goes.
#pragma once

#include "Core/Common/xml/OBXMLFactory.h"

class OBXercesXMLFactory : public OBXMLFactory {
public:
    OBXercesXMLFactory() = default;
    ~OBXercesXMLFactory() override;
    OBXercesXMLFactory(const OBXercesXMLFactory&) = delete;
    OBXercesXMLFactory& operator=(const OBXercesXMLFactory&) = delete;

    std::unique_ptr<OBXML> Create() override;
    std::unique_ptr<OBXML> CreateParsed(std::string_view bytes) override;
    std::unique_ptr<OBXML> CreateForWriting() override;
    std::string MakeXMLSafe(std::string_view text) override;
    // Once, for the first user of the library; the factory terminates it when it goes.
    static void InitialiseLibrary();

private:

    static bool sLibraryInitialised;
};
