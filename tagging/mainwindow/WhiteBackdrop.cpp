#include "tagging/mainwindow/WhiteBackdrop.h"

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/Picture.h"

#include <memory>

void SetWhiteBackdrop(Canvas& canvas)
{
    if (canvas.Width() <= 1 || canvas.Height() <= 1)
        return;
    const auto& backdrop = canvas.Backdrop();
    // Already white at this size: what shows on it are the controls it holds.
    if (backdrop && backdrop->Width() == canvas.Width() && backdrop->Height() == canvas.Height())
        return;
    // A new picture is white.
    canvas.SetBackdrop(std::make_shared<Picture>(canvas.Width(), canvas.Height(), 32));
}
