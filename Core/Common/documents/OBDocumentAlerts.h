// The alerts about a document's file: in use, opened read-only, disk full, no access, and the
// report of a failed save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OBNameOccupant;

// Error codes of the save report that have a name of their own.
constexpr std::int32_t kVolumeLockedError = -46;
constexpr std::int32_t kFileNotFoundError = -43;
constexpr std::int32_t kPermissionError = -54;

// Why a file cannot be written, said after its name: "is in use", "is in a folder that cannot be
// written", "is on a read-only disk", "cannot be written: permission denied"; the code is
// OBFileImp::kFileInUse, OBAtomicFileWriter::kFolderNotWritable or an errno.
std::string OBNotWritableReason(std::int32_t code);
// Why a file is not opened, as a sentence; the code is one of OBPosixPath::CheckReadableFile.
std::string OBCannotOpenReason(std::int32_t code);
// A save that has to go under another name, and why.
void OBShowFileInUseAlert(const std::string& fileName, std::int32_t code);
void OBShowOpenedReadOnlyAlert(const std::string& fileName, std::int32_t code);
// What stands at the name, which a saved file cannot replace; the user is to choose another name.
void OBShowNotReplaceableAlert(const std::string& fileName, const OBNameOccupant& occupant);
// The file held characters that Mac OS Roman cannot hold; each was read as "?".
void OBShowReplacedCharactersAlert(const std::string& fileName);
void OBShowDiskFullAlert(const std::string& fileName);
void OBShowNoAccessAlert(const std::string& fileName);
// A file that an open left unopened, and why.
struct OBOpenFailure {
    // The name, or the whole path where the name alone would not say which file.
    std::string fileName;
    std::string reason;
};

// One error alert for all the files: a single file's reason with its name below, several files
// each named with its reason, as many as a screen holds and the rest counted; nothing when the
// list is empty.
void OBShowOpenFailures(const std::vector<OBOpenFailure>& failures);
// A name or path short enough for one line of an alert, an ellipsis in place of its middle.
std::string OBShortenedName(const std::string& name);
// The file's name in quotes, then the reason, as an alert names a file it speaks of.
std::string OBNamedReason(const std::string& fileName, const std::string& reason);
// Only a refused access is reported; the open path reports other failures itself.
void OBReportOpenError(const std::string& fileName, std::int32_t code);
// The message of a failed save of the named document; 0 stands for an unknown error.
std::string OBSaveErrorMessage(std::int32_t code, const std::string& documentName);
// The save error code of a system error number.
std::int32_t OBSaveErrorCode(int systemError);
// Shows why the save of the named document failed; only while the exception it threw is being handled.
void OBShowSaveFailure(const std::string& documentName);
