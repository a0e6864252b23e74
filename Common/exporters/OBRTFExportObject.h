// Writes a text as Rich Text Format: a font table of the fonts in use, a style per element of a script, and a group
// per style run with its paragraph and character settings.
#pragma once

#include "Common/exporters/OBExportObject.h"
#include "Core/Common/values/OBGenericRect.h"

#include <memory>
#include <string>

class OBElement;
class OBStyleRunIterator;
class OBStyleRunRef;

class OBRTFExportObject : public OBExportObject {
public:
    // Only the paper's width is written.
    OBRTFExportObject(OBMultiPageText* source, const OBFileSpec& file, const OBGenericRect<int>& paper);
    ~OBRTFExportObject() override;

    // The header, then one style run a step, then the closing brace.
    bool DoStep(std::uint32_t& position) override;
    // The text's length and two more steps.
    std::uint32_t GetStepCount() override;

    // The bytes as RTF text: marks and breaks as control words, braces and backslashes escaped, characters above
    // ASCII as their Windows-1252 byte or as control words.
    static std::string EscapedText(const std::string& roman);

private:
    void WriteHeader();
    void WriteFontTable();
    void WriteStyle(std::int32_t index, const OBElement& element);
    void WriteRun(const OBStyleRunRef& run);
    // 0 for a font not installed.
    static std::int32_t FontNumber(const std::string& name);
    std::int32_t StyleNumber(const OBStyleRunRef& run) const;

    OBGenericRect<int> mPaper;
    std::unique_ptr<OBStyleRunIterator> mRuns;
};
