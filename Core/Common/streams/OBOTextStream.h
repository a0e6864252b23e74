// Writes plain text field by field: numbers as decimal text and strings as their bare bytes.
// Writers separate fields themselves; other fields keep the binary forms of OBOStream.
#pragma once

#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <string>

enum class OBLineEnd { kReturn, kReturnLineFeed };

class OBOTextStream : public OBOStream {
public:
    using OBOStream::OBOStream;

    void WriteShort(std::int16_t value) override;
    // The value as signed decimal text: FFFFFFFF writes "-1".
    void WriteULong(std::uint32_t value) override;
    void WriteString(const std::string& text) override;
    void WriteStdString(const OBString& text) override;
    virtual void WriteLine(const std::string& text, OBLineEnd end);
};
