/*
 * Looks pictures up by name in a map whose null entries mean not loaded yet.
 */
#include "advice/ui/Pictures.h"

#include "platform/rbframework/Picture.h"

namespace advice {

FolderItem Pictures::ShippedFolder()
{
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Orvalis").Child("Pictures");
}

std::shared_ptr<Picture> Pictures::Get(const std::string& name)
{
    // A reference into the map, so the assignment below fills the entry itself.
    std::shared_ptr<Picture>& loaded = mLoaded[name];
    if (!loaded)
        loaded = Picture::Open(mFolder.Child(name + ".png").Path());
    return loaded;
}

} // namespace advice
