/*
 * Builds the messages for failures to open or save documents and shows most of them as notes. For
 * a failed save, OBSaveErrorCode first turns the system's errno into the program's own code, and
 * OBSaveErrorMessage then puts it into words without showing anything.
 */
#include "Core/Common/OBDocumentAlerts.h"

#include "Core/Common/OBDialogFactory.h"
#include "Core/Common/OBStringUtil.h"
#include "Core/Common/OBXMLStringMgr.h"

#include <cerrno>

namespace {

void ShowNote(const std::string& message)
{
    OBShowAlert(message, {}, 0, OBDialogTypeNote);
}

// The number stays in the text even when the code has a name; an unnamed code gives the digits
// alone.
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

void OBShowFileInUseAlert(const std::string& fileName)
{
    ShowNote(fileName + " is in use. Please save the file with another name.");
}

void OBShowOpenedReadOnlyAlert()
{
    ShowNote("This file is in use. It has been opened as read-only.");
}

void OBShowDiskFullAlert(const std::string& fileName)
{
    const OBXMLStringMgr& strings = OBXMLStringMgr::Get();
    ShowNote(strings.GetString(65010) + fileName + strings.GetString(65011));
}

void OBShowNoAccessAlert(const std::string& fileName)
{
    ShowNote(fileName + OBXMLStringMgr::Get().GetString(65033));
}

void OBShowOpenFailures(const std::vector<OBOpenFailure>& failures)
{
    // A single failure shows its reason alone, without the file name; two or more are gathered in
    // one alert.
    if (failures.size() == 1) {
        ShowNote(failures.front().reason);
        return;
    }
    if (failures.empty())
        return;
    std::string list;
    // Entries are separated by a carriage return, with none before the first. The parentheses make
    // the right-hand side a std::string, since two character literals cannot be added.
    for (const OBOpenFailure& failure : failures)
        list += (list.empty() ? "" : "\r") + ("\xD2" + failure.fileName + "\xD3 ") + failure.reason;
    OBShowAlert(OBGetXMLString("kFilesNotOpened"), list, 0, OBDialogTypeNote);
}

void OBReportOpenError(const std::string& fileName, std::int32_t code)
{
    // Other codes show nothing here.
    if (code == kPermissionError)
        OBShowNoAccessAlert(fileName);
}

std::string OBSaveErrorMessage(std::int32_t code, const std::string& documentName)
{
    const std::string quoted = " \"" + documentName + "\".";
    // Code 0 names no error, so the message says the error is unknown instead of printing a zero.
    if (code == 0)
        return OBGetXMLString("kUnknownSaveErrorOccurred") + quoted;
    return OBGetXMLString("kErrorOfType") + " " + NamedCode(code) + " " + OBGetXMLString("kHasOccurredWhileSaving") + quoted;
}

std::int32_t OBSaveErrorCode(int systemError)
{
    switch (systemError) {
    case EROFS: return kVolumeLockedError;
    case ENOENT: return kFileNotFoundError;
    // Both refusals become one code, so the user sees the same wording for either. Values without
    // a case pass through unchanged.
    case EACCES:
    case EPERM: return kPermissionError;
    default: return systemError;
    }
}
