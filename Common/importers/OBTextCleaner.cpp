#include "Common/importers/OBTextCleaner.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/strings/OBRomanCharClass.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>

namespace {

constexpr std::int32_t kChunkSize = 1024;
constexpr int kChunksPerStep = 10;

bool IsCleanerWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::uint32_t OBTextCleaner::GetStepCount()
{
    return static_cast<std::uint32_t>(Input().GetSize());
}

bool OBTextCleaner::DoStep(std::uint32_t& position)
{
    OBIStream& input = Input();
    const std::int32_t size = input.GetSize();
    for (int chunk = 0; chunk < kChunksPerStep && input.GetPosition() < size; ++chunk) {
        std::string bytes(static_cast<std::size_t>(std::min(kChunkSize, size - input.GetPosition())), '\0');
        input.ReadBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        const std::string cleaned = CleanChunk(bytes);
        if (!cleaned.empty())
            Target().InsertString(cleaned, gDocumentEndSpec);
    }
    position = static_cast<std::uint32_t>(input.GetPosition());
    return input.GetPosition() < size;
}

std::string OBTextCleaner::CleanChunk(std::string_view chunk)
{
    std::string cleaned;
    cleaned.reserve(chunk.size());
    for (const char c : chunk) {
        if (c == '\n') {
            // A line feed that ends a CR LF pair is the same line end; any other one is a line end of its own, so
            // that the blank lines of a text with bare line feeds stay.
            if (!mAfterReturn)
                cleaned += '\r';
            mAfterReturn = false;
        } else if (OBStringUtil::IsRomanPrintable(c) || IsCleanerWhiteSpace(c)) {
            cleaned += c;
            mAfterReturn = c == '\r';
        }
    }
    return cleaned;
}
