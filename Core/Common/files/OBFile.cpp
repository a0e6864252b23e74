/*
 * Builds files from a spec or from a folder and name, and passes requests on to the platform
 * implementation. The kind can be worked out from the path alone.
 */
#include "Core/Common/files/OBFile.h"

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBFileSystemFactory.h"
#include "Core/Common/files/OBFileTypeRegistry.h"

#include <cctype>

std::int32_t OBFileImp::Open(bool /*forWriting*/)
{
    return 1;
}

int OBFileImp::GetKindFromExtension() const
{
    const std::string path = GetPath();
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name: "/a.b/c" has no extension, while
    // "/a/b.TXT" is looked up as "txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return OBFileTypeRegistry::kUnknownKind;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return OBFileTypeRegistry::KindOfExtension(extension);
}

OBFile::OBFile(const OBFileSpec& spec) : OBFile(OBDirectory(spec.GetDirectory()), spec.GetName())
{
}

OBFile::OBFile(const OBDirectory& folder, const std::string& name)
    : mImp(OBFileSystemFactory::Get().MakeFileImp(folder, name))
{
}

bool OBFile::Equals(const OBFileSysObj& other) const
{
    // Throws std::bad_cast when the other item is a folder.
    return mImp->Equals(*dynamic_cast<const OBFile&>(other).mImp);
}

OBDirectory OBFile::GetDirectory() const
{
    return OBDirectory(mImp->GetDirectorySpec());
}
