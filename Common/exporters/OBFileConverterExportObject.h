// Writes a script in the converter file's binary form: a signature, four header words and one record per paragraph
// with its element code and Mac OS Roman text.
#pragma once

#include "Common/exporters/OBExportObject.h"

class OBFileConverterExportObject : public OBExportObject {
public:
    OBFileConverterExportObject(OBMultiPageText* source, const OBFileSpec& file) : OBExportObject(source, file) {}

    // One paragraph a step; the position is one more than the offset of the next paragraph.
    bool DoStep(std::uint32_t& position) override;
    std::uint32_t GetStepCount() override { return OBExportObject::GetStepCount() + 1; }

    // The file's code of an element type; 0 for General, user-defined and any other type.
    static std::int32_t ElementCode(std::int32_t typeCode);
    // The element type of a file's code; General for 0 and any code the file does not define.
    static std::int32_t ElementType(std::int32_t code);
    // The signature that opens the binary form, and the type of a paragraph's record.
    static constexpr std::uint32_t kSignature = 0x46434632; // "FCF2"
    static constexpr std::uint32_t kParagraphRecord = 0x46545854; // "FTXT"
};
