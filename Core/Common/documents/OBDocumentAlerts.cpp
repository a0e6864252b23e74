#include "Core/Common/documents/OBDocumentAlerts.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"

#include <cerrno>

namespace {

void ShowAlert(const std::string& message, const OBDialogType& type)
{
    OBShowAlert(message, {}, 0, type);
}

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
    ShowAlert(fileName + " is in use. Please save the file with another name.", OBDialogTypeCaution);
}

void OBShowOpenedReadOnlyAlert(const std::string& fileName)
{
    ShowAlert(fileName + " is in use. It has been opened as read-only.", OBDialogTypeCaution);
}

void OBShowReplacedCharactersAlert(const std::string& fileName)
{
    ShowAlert(fileName + " holds characters this program cannot show. Each was replaced by \"?\".",
              OBDialogTypeCaution);
}

void OBShowDiskFullAlert(const std::string& fileName)
{
    const OBXMLStringMgr& strings = OBXMLStringMgr::Get();
    ShowAlert(strings.GetString(65010) + fileName + strings.GetString(65011), OBDialogTypeStop);
}

void OBShowNoAccessAlert(const std::string& fileName)
{
    ShowAlert(fileName + OBXMLStringMgr::Get().GetString(65033), OBDialogTypeStop);
}

void OBShowOpenFailures(const std::vector<OBOpenFailure>& failures)
{
    if (failures.size() == 1) {
        OBShowAlert(failures.front().reason, failures.front().fileName, 0, OBDialogTypeStop);
        return;
    }
    if (failures.empty())
        return;
    std::string list;
    for (const OBOpenFailure& failure : failures)
        list += (list.empty() ? "" : "\r") + OBNamedReason(failure.fileName, failure.reason);
    OBShowAlert(OBGetXMLString("kFilesNotOpened"), list, 0, OBDialogTypeStop);
}

std::string OBNamedReason(const std::string& fileName, const std::string& reason)
{
    return "\xD2" + fileName + "\xD3 " + reason;
}

void OBReportOpenError(const std::string& fileName, std::int32_t code)
{
    if (code == kPermissionError)
        OBShowNoAccessAlert(fileName);
}

std::string OBSaveErrorMessage(std::int32_t code, const std::string& documentName)
{
    const std::string quoted = " \"" + documentName + "\".";
    if (code == 0)
        return OBGetXMLString("kUnknownSaveErrorOccurred") + quoted;
    return OBGetXMLString("kErrorOfType") + " " + NamedCode(code) + " " + OBGetXMLString("kHasOccurredWhileSaving") + quoted;
}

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
        throw;
    } catch (const OBReportedException&) {
        // Said once already, with its reason.
    } catch (const OBDiskFullException&) {
        OBShowDiskFullAlert(documentName);
    } catch (const OBFileException& error) {
        ShowAlert(OBSaveErrorMessage(OBSaveErrorCode(error.GetCode()), documentName), OBDialogTypeStop);
    } catch (...) {
        ShowAlert(OBSaveErrorMessage(0, documentName), OBDialogTypeStop);
    }
}
