#include "Core/Common/files/OBFileVersion.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBNameOccupant.h"

OBFileVersion::Obstacle OBFileVersion::ObstacleAt(const std::string& path) const
{
    // Before the folder: a link may lead out of it, to somewhere no save belongs.
    if (!OBNameOccupant::At(path).TakesASave())
        return Obstacle::kNotAFile;
    if (OBAtomicFileWriter::CheckTargetFolder(path) != 0)
        return Obstacle::kFolderNotWritable;
    return WrittenSince(path) ? Obstacle::kWrittenSince : Obstacle::kNone;
}
