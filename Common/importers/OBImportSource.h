// A file to import, held in memory as an input stream. Plain text from elsewhere is brought into Mac OS Roman on the
// way in; the formats that carry their own character set (RTF, the converter file) are kept as stored.
#pragma once

#include "Core/Common/streams/OBITextStream.h"
#include "Core/Common/streams/OBMemObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class OBFile;

class OBImportSource {
public:
    enum class Encoding { kAsStored, kTextFile };

    // Files beyond this are refused before a byte is read.
    static constexpr std::int64_t kLargestFile = std::int64_t{256} << 20;

    // Throws OBException naming the reason when the file cannot be opened or is too large.
    OBImportSource(const OBFile& file, Encoding encoding);
    OBImportSource(std::string_view bytes, Encoding encoding);
    OBImportSource(const OBImportSource&) = delete;
    OBImportSource& operator=(const OBImportSource&) = delete;

    // At position 0 until read.
    OBITextStream& Stream() { return mStream; }
    // Characters of a plain-text file that Mac OS Roman cannot hold, each now a "?".
    std::size_t ReplacedCharacters() const { return mReplaced; }

private:
    void Hold(std::string_view bytes, Encoding encoding);

    OBMemObject mMemory;
    OBITextStream mStream;
    std::size_t mReplaced = 0;
};
