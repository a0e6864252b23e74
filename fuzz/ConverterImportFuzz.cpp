// Reads untrusted bytes as a converter file imported as a script.
#include "fuzz/FuzzImport.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/importers/OBFileConverterImportObject.h"

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzImport(data, size, OBImportSource::Encoding::kAsStored, [](OBSPText& text, OBImportSource& source) {
        OBFileConverterImportObject(text, source.Stream(), "fuzz.fcf").RunQuietly();
    });
}
