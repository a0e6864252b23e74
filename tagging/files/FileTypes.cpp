/*
 * Supplies the file kinds the choosers show and works out the path that a save chooser's answer
 * stands for. Each kind is a function-local static built at its first call, so the references
 * handed out stay good until the program exits.
 */
#include "tagging/files/FileTypes.h"

#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"

namespace FileTypes {

const FileType& MovieMagic()
{
    static const FileType type("MovieMagic", "RPT");
    return type;
}

const FileType& SchedulingExportDocumentSex()
{
    static const FileType type("Scheduling Export Document", ".sex");
    return type;
}

const FileType& Preferences()
{
    static const FileType type("Preferences", "");
    return type;
}

const FileType& QuendarDocument()
{
    static const FileType type("Quendar Document", ".tag");
    return type;
}

const FileType& OmbrelDocumentObx()
{
    static const FileType type("Ombrel Document", ".obx");
    return type;
}

std::optional<std::string> PathWithExtension(const std::string& chosen, std::string_view extension)
{
    // The length is compared first, as the subtraction would wrap for a name shorter than the
    // extension. With ".tag", "a.TAG" comes back unchanged and "draft" becomes "draft.tag".
    if (chosen.size() >= extension.size() &&
        RBString::Equal(std::string_view(chosen).substr(chosen.size() - extension.size()), extension))
        return chosen;
    const FolderItem file(chosen + std::string(extension));
    if (file.Exists()) {
        const MsgBoxChoice choice =
            MsgBox("\"" + file.Name() + "\" already exists.  Do you want to replace it?", {"Replace", "Cancel", ""});
        if (choice != MsgBoxChoice::Default)
            return std::nullopt;
    }
    return file.Path();
}

} // namespace FileTypes
