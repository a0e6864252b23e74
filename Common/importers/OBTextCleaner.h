// Reads plain text into a rich-text document: the bytes in chunks, control bytes dropped and line ends made
// carriage returns. The stream holds Mac OS Roman text.
#pragma once

#include "Common/importers/OBImportObject.h"

#include <string>

class OBTextCleaner : public OBImportObject {
public:
    using OBImportObject::OBImportObject;

    // Up to ten chunks a step; the position is the stream position.
    bool DoStep(std::uint32_t& position) override;
    // The stream's size.
    std::uint32_t GetStepCount() override;

    // The chunk without control bytes, each line feed a carriage return unless it ends a CR LF pair, also one split
    // between this chunk and the last.
    std::string CleanChunk(std::string_view chunk);

private:
    bool mAfterReturn = false;
};
