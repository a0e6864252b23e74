// Prepares a script for script-based editing: each character's report is saved as a document of its own in the
// chosen folder, and beside them go their list, MASTER.xml, and the list's document type definition.
#pragma once

#include "Common/exporters/video-xml/OBAvidXMLFileWriter.h"
#include "Core/Common/files/OBDirectorySpec.h"
#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class OBSPText;
class OBTxeDocument;

class OBAvidXMLExport : public OBIncrementalActionTaker {
public:
    static constexpr const char* kMasterFileName = "MASTER.xml";
    static constexpr const char* kDefinitionFileName = "Enhancements_Import_1_0.dtd";
    static constexpr const char* kCreatorName = "Ombrel 8";

    // The characters are the script's character list, in its order. The text must outlive the export.
    OBAvidXMLExport(OBSPText& text, std::string documentName, OBDirectorySpec folder);
    ~OBAvidXMLExport() override;

    // Writes the documents, then MASTER.xml, then copies the definition; a cancel stops there. Backups are off
    // meanwhile and back as they were however it ends. Characters whose document could not be saved are left out
    // of MASTER.xml and named to the user at the end; other failures are thrown.
    virtual void Run();
    // Replaces today's date in MASTER.xml.
    void SetDateSource(OBAvidXMLFileWriter::DateSource date) { mDate = std::move(date); }
    const std::set<std::string>& GetFailedCharacters() const { return mFailed; }

    // One character's document a step.
    bool DoStep(std::uint32_t& character) override;
    // The characters and the end.
    std::uint32_t GetStepCount() override;
    OBIncrementalActionTaker& Self() override { return *this; }

    // The character's name made a file name that stays in the folder: "/" and NUL become "_", and so does a leading
    // "." so that the file is neither hidden nor a folder's own entry.
    static std::string DocumentFileName(const std::string& character);

protected:
    // The document each report is written into and saved from, made on first use and emptied for each character.
    virtual OBTxeDocument& ReportDocument() = 0;

private:
    std::vector<std::string> Characters() const;
    bool WriteDocuments();
    bool WriteMaster();
    void CopyDefinition();
    void SaveReport(OBTxeDocument& document, const std::string& character);
    void ShowFailures() const;

    OBSPText& mText;
    std::string mDocumentName;
    OBDirectorySpec mFolder;
    std::set<std::string> mFailed;
    OBAvidXMLFileWriter::DateSource mDate;
};
