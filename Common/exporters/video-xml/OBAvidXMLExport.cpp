/*
 * Exports a set of files into one folder: a report for each character, a master file that lists
 * them, and a copied definition file. Run goes through the stages in order and stops early when
 * one does not finish. The object is itself the task for the reports, while a separate writer
 * builds the master. Characters whose report could not be saved gather in mFailed, which the
 * master writer receives and the closing alert names, so the reports have to come first.
 */
#include "Common/exporters/video-xml/OBAvidXMLExport.h"

#include "Common/exporters/video-xml/OBCharacterReportWriter.h"
#include "Common/file-formats/OBOBRFormat.h"
#include "Common/script-text/OBSPText.h"
#include "Common/exporters/OBTextExportObject.h"
#include "Core/Common/documents/StSuspendBackups.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kProgressTitle = "Avid XML Export Progress";
constexpr std::int32_t kDocumentsMessage = 61593;
constexpr std::int32_t kMasterMessage = 61594;
constexpr std::int32_t kNotSavedMessage = 61595;

bool RunUnderProgress(std::int32_t message, OBIncrementalActionTaker& task)
{
    OBProgressTaskRunner runner;
    runner.Run(kProgressTitle, OBStringResource(message).GetString(), task);
    // Any result but finished is false, and the callers then skip the stages that follow.
    return runner.RunSteps() == OBProgressTaskRunner::kFinished;
}

// Folder paths are the file system's bytes; MASTER.xml is written from the system's own text.
std::string SystemText(const std::string& path)
{
    // The master text is held in Mac OS Roman, and OBTextExportObject turns it into UTF-8 when it
    // is saved.
    return OBMacRoman::FromUTF8(path).text;
}

} // namespace

OBAvidXMLExport::OBAvidXMLExport(OBSPText& text, std::string documentName, OBDirectorySpec folder)
    : mText(text), mDocumentName(std::move(documentName)), mFolder(std::move(folder)),
      mDate(OBStringUtil::CurrentDateString)
{
}

OBAvidXMLExport::~OBAvidXMLExport() = default;

// The reports are saved, and the master lists them, under the name made here, so both must keep
// using it. "A/B" gives "A_B" before the extension.
std::string OBAvidXMLExport::DocumentFileName(const std::string& character)
{
    std::string name = character;
    for (char& byte : name) {
        if (byte == '/' || byte == '\0')
            byte = '_';
    }
    // An empty name gets an underscore inserted, while a leading dot is replaced by one: ".x"
    // becomes "_x".
    if (name.empty() || name.front() == '.')
        name.replace(0, name.empty() ? 0 : 1, "_");
    return name + "." + OBOBRFormat().GetExtension();
}

void OBAvidXMLExport::Run()
{
    const StSuspendBackups backups;
    // The definition is copied only after both stages finished, but failed reports are shown even
    // when a stage was stopped.
    if (WriteDocuments() && WriteMaster())
        CopyDefinition();
    ShowFailures();
}

std::vector<std::string> OBAvidXMLExport::Characters() const
{
    std::vector<std::string> names;
    for (const OBCharacter& character : mText.Data().Data().mSmartTypeCharacters)
        names.push_back(character.GetName());
    return names;
}

std::uint32_t OBAvidXMLExport::GetStepCount()
{
    // One more than the characters, because DoStep still returns true for the last of them and
    // ends on the call after it.
    return static_cast<std::uint32_t>(mText.Data().Data().mSmartTypeCharacters.size()) + 1;
}

bool OBAvidXMLExport::DoStep(std::uint32_t& character)
{
    // The step number is an index into this list, which is read again each time, so the script's
    // character list must not change during the run.
    const std::vector<std::string> characters = Characters();
    if (character >= characters.size())
        return false;
    OBTxeDocument& document = ReportDocument();
    OBMultiPageText& report = *document.GetText();
    // The report document serves one character after another, so the previous report is removed
    // before the next is written.
    report.DeleteRange(OBRangeSpec(0, report.TextLength()));
    OBCharacterReportWriter::Get().Write(mDocumentName, mText, report, characters[character]);
    SaveReport(document, characters[character]);
    ++character;
    return true;
}

void OBAvidXMLExport::SaveReport(OBTxeDocument& document, const std::string& character)
{
    try {
        OBOBRFormat().ExportIfNamed(&document, OBFileSpec(mFolder, DocumentFileName(character)), 0);
    } catch (...) {
        // The export goes on with the next character; the user learns of this one at the end.
        mFailed.insert(character);
    }
}

bool OBAvidXMLExport::WriteDocuments()
{
    return RunUnderProgress(kDocumentsMessage, *this);
}

bool OBAvidXMLExport::WriteMaster()
{
    std::vector<std::pair<std::string, std::string>> files;
    // Lists failed characters too; the writer gets mFailed beside the list.
    for (const std::string& character : Characters())
        files.emplace_back(character, DocumentFileName(character));
    OBMultiPageText master(nullptr, nullptr);
    master.InsertString(OBAvidXMLFileWriter::Head(), OBRangeSpec(0));
    OBAvidXMLFileWriter writer(std::move(files), SystemText(mFolder.GetPath()),
                               SystemText(OBDirectoryFactory::Get().GetApplicationFolder().GetPath()), kCreatorName,
                               master, mFailed, mDate);
    if (!RunUnderProgress(kMasterMessage, writer))
        return false;
    // Added at the end of the text once the writer has finished, so the order of head, entries and
    // tail depends on these calls.
    master.InsertString(OBAvidXMLFileWriter::Tail(), OBRangeSpec(master.TextLength()));
    return OBTextExportObject(&master, OBFileSpec(mFolder, kMasterFileName)).Run() == OBProgressTaskRunner::kFinished;
}

void OBAvidXMLExport::CopyDefinition()
{
    const OBDirectory misc = OBDirectory(OBDirectoryFactory::Get().GetDataFolder()).GetSubdirectory("Misc");
    // The name is joined straight on, so the folder's path has to end in a separator.
    const std::string source = misc.GetPath() + kDefinitionFileName;
    std::ifstream input(source, std::ios::binary);
    // Checked before the target writer is made, so a missing source leaves the export folder's
    // copy alone.
    if (!input)
        throw OBPathNotFoundException("File " + source + " not found");
    // Reads the whole file into memory; binary mode above keeps its bytes unchanged.
    const std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (input.bad())
        throw OBFileException("File " + source + " could not be read");
    OBAtomicFileWriter target(OBFileSpec(mFolder, kDefinitionFileName).GetPath());
    target.Write(bytes.data(), bytes.size());
    // Replaces a definition left there by an earlier export.
    target.Commit(OBFileReplace::kExisting);
}

void OBAvidXMLExport::ShowFailures() const
{
    if (mFailed.empty())
        return;
    std::string names;
    // The separator goes before each name but the first, giving "ANNA, BEN".
    for (const std::string& name : mFailed)
        names += (names.empty() ? "" : ", ") + name;
    OBShowAlert(OBStringResource(kNotSavedMessage).GetString(), names, 0, OBDialogTypeCaution);
}
