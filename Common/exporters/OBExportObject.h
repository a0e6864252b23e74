// The base of every exporter: a job that writes a document's text to a file in steps under a progress window. The
// file appears whole when the job finishes, or not at all.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OBAtomicFileWriter;
class OBElement;
class OBMultiPageText;
class OBSPText;

class OBExportObject : public OBIncrementalActionTaker {
public:
    // The source may be null; the file is not touched until the job finishes.
    OBExportObject(OBMultiPageText* source, const OBFileSpec& file);
    OBExportObject(const OBExportObject&) = delete;
    OBExportObject& operator=(const OBExportObject&) = delete;
    ~OBExportObject() override;

    // 0 when every file was replaced whole; 2 when the user cancelled, leaving every existing file as it was and
    // no temporary file. File errors are thrown and leave the files as a cancel does.
    std::int32_t Run();

    // The length of the source text.
    std::uint32_t GetStepCount() override;
    OBIncrementalActionTaker& Self() override { return *this; }

protected:
    OBMultiPageText* Source() const { return mSource; }
    // Null unless the source is a script's text.
    OBSPText* ScriptText() const { return mScriptText; }
    const OBFileSpec& File() const { return mFile; }
    std::int32_t SourceLength() const;
    // The characters of [start, end) as they are shown, without embedded objects' marks, quotes straightened.
    std::string SourceText(std::int32_t start, std::int32_t end, bool displayCase = true) const;
    // The script's element of the paragraph holding the offset; null for a text without elements.
    const OBElement* ElementAt(std::int32_t offset) const;
    std::int32_t ElementTypeAt(std::int32_t offset) const;

    // Into the file begun last.
    void Write(std::string_view bytes);
    void WriteShort(std::int16_t value);
    void WriteLong(std::int32_t value);
    // Further files are kept apart until the job finishes and then replace their targets together.
    void BeginFile(const std::string& path);

private:
    std::int32_t RunSteps();
    void Flush();
    void Commit();

    OBMultiPageText* mSource;
    OBSPText* mScriptText;
    OBFileSpec mFile;
    std::vector<std::unique_ptr<OBAtomicFileWriter>> mFiles;
    std::string mPending;
};
