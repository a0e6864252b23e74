#include "tagging/files/FileTypes.h"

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

} // namespace FileTypes
