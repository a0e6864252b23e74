// Reads plain text field by field: numbers as decimal text, words, and lines ended by CR, LF or
// CR LF. Other fields keep the binary forms of OBIStream.
#pragma once

#include "Core/Common/streams/OBIStream.h"

#include <cstdint>
#include <string>

class OBITextStream : public OBIStream {
public:
    using OBIStream::OBIStream;

    // One byte as it stands; at the end of the store the value is left unchanged.
    void ReadByte(std::uint8_t& value) override;
    void ReadShort(std::int16_t& value) override;
    // Skips white space and reads a signed decimal number; -1 when there is none, in which
    // case nothing of the following word is consumed.
    void ReadULong(std::uint32_t& value) override;
    // Skips white space and appends the next word; the white space after it stays unread.
    void ReadStringNonEmpty(OBString& text) override;
    virtual void ReadLine(std::string& line);

    // The next line without its end. The empty lines that follow are skipped; when the line ended
    // with a line feed, extraLines counts the empty lines that ended with one too.
    void ReadLine(std::string& line, std::int32_t& extraLines);

protected:
    std::int32_t GetMinimumElementSize() const override { return 1; }

private:
    bool ReadRawByte(std::uint8_t& byte);
    void StepBack();
    void SkipWhiteSpace();
    std::string ReadNumberToken();
};
