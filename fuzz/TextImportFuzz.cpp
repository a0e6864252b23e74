// Reads untrusted bytes as a plain-text file imported as a script.
#include "fuzz/FuzzImport.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/importers/OBTextImportObject.h"

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzImport(data, size, OBImportSource::Encoding::kTextFile, [](OBSPText& text, OBImportSource& source) {
        OBTextImportObject(text, source.Stream(), "fuzz.txt").RunQuietly();
    });
}
