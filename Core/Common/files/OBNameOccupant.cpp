/*
 * Examines a name with lstat, which opens nothing, and puts the finding into words. At records two
 * things: the kind of what finally stands there and, for a link, where its chain leads.
 * Description joins them, naming the target whenever the name is a link.
 */
#include "Core/Common/files/OBNameOccupant.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixPath.h"

#include <sys/stat.h>

namespace {

OBNameOccupant::Kind KindOf(mode_t mode)
{
    using Kind = OBNameOccupant::Kind;
    if (S_ISREG(mode))
        return Kind::kFile;
    if (S_ISDIR(mode))
        return Kind::kFolder;
    if (S_ISFIFO(mode))
        return Kind::kPipe;
    if (S_ISSOCK(mode))
        return Kind::kSocket;
    return Kind::kDevice;
}

const char* KindWords(OBNameOccupant::Kind kind)
{
    switch (kind) {
    case OBNameOccupant::Kind::kFile: return "a file";
    case OBNameOccupant::Kind::kFolder: return "a folder";
    case OBNameOccupant::Kind::kPipe: return "a pipe";
    case OBNameOccupant::Kind::kSocket: return "a socket";
    case OBNameOccupant::Kind::kDevice: return "a device";
    case OBNameOccupant::Kind::kNothing: break;
    }
    return "nothing";
}

} // namespace

OBNameOccupant OBNameOccupant::At(const std::string& path)
{
    // Starts as nothing and no link, so the early returns below need set only what they have
    // learned.
    OBNameOccupant occupant;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return occupant;
    if (S_ISLNK(status.st_mode)) {
        try {
            occupant.mLinkTarget = OBPosixPath::FinalLinkTarget(path);
        } catch (const OBFileException&) {
            // The path itself serves as the target, so that IsLink() holds although the chain has
            // no end.
            occupant.mLinkTarget = path;
            return occupant;
        }
        // A link whose target is missing keeps the target's path but stays kNothing, so
        // TakesASave() accepts it.
        if (::lstat(occupant.mLinkTarget.c_str(), &status) != 0)
            return occupant;
    }
    occupant.mKind = KindOf(status.st_mode);
    return occupant;
}

std::string OBNameOccupant::Description() const
{
    if (!IsLink())
        return KindWords(mKind);
    // The bytes D2 and D3 are the opening and closing curly quotation marks in Mac OS Roman.
    const std::string link = "a link to \xD2" + OBPosixPath::SystemName(mLinkTarget) + "\xD3";
    switch (mKind) {
    case Kind::kFile: return link;
    case Kind::kNothing: return link + ", where nothing is";
    default: return link + ", " + KindWords(mKind);
    }
}
