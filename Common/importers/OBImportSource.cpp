/*
 * Loads a whole file, or bytes already at hand, into memory and leaves a stream at its start for
 * an importer to read. Both constructors end in Hold. It either converts the bytes and counts the
 * replaced characters, or stores them unchanged.
 */
#include "Common/importers/OBImportSource.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <filesystem>
#include <system_error>

OBImportSource::OBImportSource(const OBFile& file, Encoding encoding) : mStream(mMemory)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.GetPath(), error);
    // A size that cannot be had is let pass, and the open check below decides. The limit also
    // keeps the size within the 32-bit lengths used further on.
    if (!error && size > static_cast<std::uintmax_t>(kLargestFile))
        throw OBException(file.GetName() + " is too large to import: files of more than 256 MB are refused.", 0);
    OBFileStream input(file, OBFileStreamMode::kRead);
    if (input.GetOpenError() != 0)
        throw OBException(file.GetName() + " could not be opened for reading.", input.GetOpenError());
    std::string bytes(static_cast<std::size_t>(input.GetSize()), '\0');
    input.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    Hold(bytes, encoding);
}

OBImportSource::OBImportSource(std::string_view bytes, Encoding encoding) : mStream(mMemory)
{
    Hold(bytes, encoding);
}

void OBImportSource::Hold(std::string_view bytes, Encoding encoding)
{
    if (encoding == Encoding::kTextFile) {
        const OBMacRoman::Conversion roman = OBMacRoman::FromTextFile(bytes);
        mReplaced = roman.replaced;
        mMemory.Write(roman.text.data(), static_cast<std::int32_t>(roman.text.size()));
    } else {
        mMemory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    // Importers read from the current position, so it goes back to the first byte after the write.
    mStream.Rewind();
}
