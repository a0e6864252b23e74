/*
 * Words the alerts about opening and saving files and shows them through OBShowAlert. For a failed
 * save, OBShowSaveFailure sorts the exception being handled, OBSaveErrorCode maps a system error
 * number to a named code where there is one, and OBSaveErrorMessage builds the text. Failures to
 * open arrive as a list and share one alert. Nothing is remembered between calls.
 */
#include "Core/Common/documents/OBDocumentAlerts.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBNameOccupant.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"

#include <algorithm>
#include <cerrno>

namespace {

// An alert names no more failures than a screen holds, and no name longer than a line.
constexpr std::size_t kMostNamedFailures = 20;
constexpr std::size_t kLongestShownName = 80;

void ShowAlert(const std::string& message, const OBDialogType& type)
{
    OBShowAlert(message, {}, 0, type);
}

// For example, -46 gives "Volume Locked Error (-46)", while a code without a name, such as 5,
// gives just "5".
std::string NamedCode(std::int32_t code)
{
    const std::string digits = OBStringUtil::IntToString(code);
    switch (code) {
    case kVolumeLockedError: return "Volume Locked Error (" + digits + ")";
    case kFileNotFoundError: return "File Not Found Error (" + digits + ")";
    case kPermissionError: return "Permission Error (" + digits + ")";
    default: return digits;
    }
}

} // namespace

// The answer continues a sentence that starts with the file's name, so it has no capital and no
// full stop; the callers add what follows. Codes of the file classes and errno values share one
// switch, so their numbers must not collide.
std::string OBNotWritableReason(std::int32_t code)
{
    switch (code) {
    case OBFileImp::kFileInUse: return "is in use";
    case OBAtomicFileWriter::kFolderNotWritable: return "is in a folder that cannot be written";
    case EROFS: return "is on a read-only disk";
    default: return "cannot be written: " + OBSystemErrorText(code);
    }
}

std::string OBCannotOpenReason(std::int32_t code)
{
    return "This file cannot be opened: " + OBPosixPath::UnreadableReason(code) + ".";
}

void OBShowFileInUseAlert(const std::string& fileName, std::int32_t code)
{
    ShowAlert(fileName + " " + OBNotWritableReason(code) + ". Please save the file with another name.",
              OBDialogTypeCaution);
}

void OBShowOpenedReadOnlyAlert(const std::string& fileName, std::int32_t code)
{
    ShowAlert(fileName + " " + OBNotWritableReason(code) + ". It has been opened as read-only.", OBDialogTypeCaution);
}

void OBShowNotReplaceableAlert(const std::string& fileName, const OBNameOccupant& occupant)
{
    // The order of the values matters to the text: the file name comes first, then what occupies
    // the name.
    ShowAlert(OBStringUtil::FormatText(OBGetXMLString("kCannotReplaceWithFile"), {fileName, occupant.Description()}),
              OBDialogTypeCaution);
}

void OBShowReplacedCharactersAlert(const std::string& fileName)
{
    ShowAlert(fileName + " holds characters this program cannot show. Each was replaced by \"?\".",
              OBDialogTypeCaution);
}

void OBShowDiskFullAlert(const std::string& fileName)
{
    const OBXMLStringMgr& strings = OBXMLStringMgr::Get();
    // The name is joined to both strings as they are, so any space around it has to be part of
    // their text.
    ShowAlert(strings.GetString(65010) + fileName + strings.GetString(65011), OBDialogTypeStop);
}

void OBShowNoAccessAlert(const std::string& fileName)
{
    ShowAlert(fileName + OBXMLStringMgr::Get().GetString(65033), OBDialogTypeStop);
}

void OBShowOpenFailures(const std::vector<OBOpenFailure>& failures)
{
    if (failures.size() == 1) {
        OBShowAlert(failures.front().reason, OBShortenedName(failures.front().fileName), 0, OBDialogTypeStop);
        return;
    }
    if (failures.empty())
        return;
    std::string list;
    // With 23 failures, 20 are named and the last line reads "and 3 more."; with exactly 20 there
    // is no such line.
    const std::size_t named = std::min(failures.size(), kMostNamedFailures);
    for (std::size_t index = 0; index < named; ++index)
        list += (list.empty() ? "" : "\r") + OBNamedReason(OBShortenedName(failures[index].fileName), failures[index].reason);
    if (failures.size() > named)
        list += "\rand " + std::to_string(failures.size() - named) + " more.";
    OBShowAlert(OBGetXMLString("kFilesNotOpened"), list, 0, OBDialogTypeStop);
}

std::string OBShortenedName(const std::string& name)
{
    if (name.size() <= kLongestShownName)
        return name;
    // The start says where, the end which file; the middle gives way.
    const std::size_t kept = kLongestShownName - 1;
    // Of the 80 characters one goes to the ellipsis, a single byte in Mac OS Roman, which leaves
    // 79: 39 from the start and 40 from the end. A name of 100 characters keeps its first 39 and
    // those from position 60 on.
    return name.substr(0, kept / 2) + "\xC9" + name.substr(name.size() - (kept - kept / 2));
}

std::string OBNamedReason(const std::string& fileName, const std::string& reason)
{
    // The two bytes are the curly double quotes of Mac OS Roman. The space after the second also
    // ends its hex escape, which would otherwise swallow any hex digit that followed.
    return "\xD2" + fileName + "\xD3 " + reason;
}

void OBReportOpenError(const std::string& fileName, std::int32_t code)
{
    // The test is against -54, not EACCES, so a raw errno has to go through OBSaveErrorCode first.
    if (code == kPermissionError)
        OBShowNoAccessAlert(fileName);
}

std::string OBSaveErrorMessage(std::int32_t code, const std::string& documentName)
{
    // Begins with a space because both messages put it straight after their last word.
    const std::string quoted = " \"" + documentName + "\".";
    if (code == 0)
        return OBGetXMLString("kUnknownSaveErrorOccurred") + quoted;
    return OBGetXMLString("kErrorOfType") + " " + NamedCode(code) + " " + OBGetXMLString("kHasOccurredWhileSaving") + quoted;
}

// Numbers without a case pass through unchanged and are later shown as bare digits; 0 stays 0 and
// so ends up as the unknown error.
std::int32_t OBSaveErrorCode(int systemError)
{
    switch (systemError) {
    case EROFS: return kVolumeLockedError;
    case ENOENT: return kFileNotFoundError;
    case EACCES:
    case EPERM: return kPermissionError;
    default: return systemError;
    }
}

void OBShowSaveFailure(const std::string& documentName)
{
    try {
        // Throws the exception being handled once more, so that the handlers below can sort it by
        // type. With none being handled, this statement ends the program through std::terminate.
        throw;
    } catch (const OBReportedException&) {
        // Said once already, with its reason.
    } catch (const OBDiskFullException&) {
        OBShowDiskFullAlert(documentName);
    } catch (const OBFileException& error) {
        ShowAlert(OBSaveErrorMessage(OBSaveErrorCode(error.GetCode()), documentName), OBDialogTypeStop);
    } catch (...) {
        // Other exceptions bring no code that could be named, hence the 0 for an unknown error.
        ShowAlert(OBSaveErrorMessage(0, documentName), OBDialogTypeStop);
    }
}
