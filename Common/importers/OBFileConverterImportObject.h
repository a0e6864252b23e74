// Reads a converter file into a new script: the binary form the converter export writes (a signature, then one
// record a paragraph with its element code), or the text form, whose leading tabs and spaces tell each line's element.
// Both hold Mac OS Roman text; a damaged binary file is refused whole.
#pragma once

#include "Common/importers/OBImportObject.h"

#include <string>

class OBFileConverterImportObject : public OBImportObject {
public:
    OBFileConverterImportObject(OBSPText& target, OBIStream& input, std::string fileName);

    // One record or one line a step; the position is the stream position. A binary record cut off, shorter than
    // its element code or longer than what is left throws OBException.
    bool DoStep(std::uint32_t& position) override;
    // The stream's size.
    std::uint32_t GetStepCount() override;

private:
    void ReadSignature();
    void ReadRecord();
    void ReadTextLine();
    void ImportIndentedLine(std::string line);
    std::uint32_t ReadWord();
    [[noreturn]] void Refuse(const std::string& reason) const;

    bool mBinary = false;
    bool mStarted = false;
};
