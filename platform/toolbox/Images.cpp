/*
 * Loads PNG and JPEG files into counted images, composes coloured and masked ones, and shows
 * images in label widgets. A provider carries only a path, so the file is opened when an image is
 * made from it. A view keeps its image pointer in a dynamic property and owns one count of it; the
 * label's pixmap is made again from that property whenever the image or the scaling changes.
 * Disposing of a view has to give that count back, because the property holds a plain pointer that
 * releases nothing.
 */
#include "platform/toolbox/Images.h"

#include "platform/toolbox/Controls.h"

#include <QEvent>
#include <QFile>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPixmap>

#include <atomic>
#include <string>

struct OpaqueCGDataProvider {
    std::string path;
};

struct OpaqueCGImage {
    QImage image;
    // Starts at one, the count that a creating call hands to its caller.
    std::atomic<int> count{1};
};

namespace {

constexpr const char* kImageProperty = "ombrelImage";
constexpr const char* kScaleProperty = "ombrelScaleToFit";

CGImageRef CreateImage(CGDataProviderRef provider, const char* format)
{
    if (!provider)
        return nullptr;
    QImage image;
    if (!image.load(QString::fromStdString(provider->path), format))
        return nullptr;
    return new OpaqueCGImage{std::move(image)};
}

// Views are labels; the image they hold rides on a property so that copies hand out counts.
QLabel* ImageView(ControlRef control)
{
    return qobject_cast<QLabel*>(control);
}

CGImageRef ImageOfView(ControlRef view)
{
    // A property that was never set converts to a null pointer, so such a view counts as having no
    // image.
    return static_cast<CGImageRef>(view->property(kImageProperty).value<void*>());
}

void ShowImage(QLabel* view)
{
    CGImageRef image = ImageOfView(view);
    view->setScaledContents(view->property(kScaleProperty).toBool());
    // The pixmap is made from the image at this moment, and an empty one clears the label when
    // there is no image.
    view->setPixmap(image ? QPixmap::fromImage(image->image) : QPixmap());
}

// A press on an image view is a click for the view's handlers, which may track the mouse.
class ClickSender : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps the press from the label itself; when no handler took the click, false
    // lets Qt deliver the press as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        EventRef click = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlClick, 0, 0, &click);
        const OSStatus status = SendEventToEventTarget(click, GetControlEventTarget(static_cast<QWidget*>(watched)));
        ReleaseEvent(click);
        return status != eventNotHandledErr;
    }
};

} // namespace

CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url)
{
    return url ? new OpaqueCGDataProvider{CFURLGetFileSystemPath(url)} : nullptr;
}

void CGDataProviderRelease(CGDataProviderRef provider)
{
    delete provider;
}

CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef provider, const double*, bool, int)
{
    return CreateImage(provider, "PNG");
}

CGImageRef CGImageCreateColoredAndMasked(double red, double green, double blue, CGImageRef image, CGImageRef mask,
                                         UInt32 width, UInt32 height)
{
    // A QImage with a zero side would be null and could not be painted on, so such sizes are
    // refused along with missing images.
    if (!image || !mask || width == 0 || height == 0)
        return nullptr;
    QImage result(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    result.fill(QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)));
    QPainter painter(&result);
    const QRect whole(0, 0, static_cast<int>(width), static_cast<int>(height));
    // Both images are stretched to the whole result, so neither has to match its size. Where the
    // image is transparent, the fill colour shows through.
    painter.drawImage(whole, image->image);
    // DestinationIn multiplies what is already painted by the mask's alpha: 0 clears a pixel, 255
    // keeps it and 128 leaves about half. The mask's own colours play no part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(whole, mask->image);
    // The painter must let go of the image before it is moved into the result.
    painter.end();
    return new OpaqueCGImage{std::move(result)};
}

CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef provider, const double*, bool, int)
{
    return CreateImage(provider, "JPEG");
}

CGImageRef CGImageRetain(CGImageRef image)
{
    if (image)
        ++image->count;
    return image;
}

void CGImageRelease(CGImageRef image)
{
    // The decrement and the reading of the new count are one atomic step, so just one of several
    // releasing threads sees zero and deletes the image.
    if (image && --image->count == 0)
        delete image;
}

UInt32 CGImageGetWidth(CGImageRef image)
{
    return image ? static_cast<UInt32>(image->image.width()) : 0;
}

UInt32 CGImageGetHeight(CGImageRef image)
{
    return image ? static_cast<UInt32>(image->image.height()) : 0;
}

const QImage& CGImageGetQImage(CGImageRef image)
{
    return image->image;
}

OSStatus HIImageViewCreate(CGImageRef image, ControlRef* outControl)
{
    *outControl = nullptr;
    if (!image)
        return paramErr;
    auto* view = new QLabel;
    AdoptWidgetAsControl(view, kControlKindImageView);
    // The filter is a child of the view, so it is deleted along with it.
    view->installEventFilter(new ClickSender(view));
    // The view takes a count of its own, so the caller still has to release the one it holds.
    view->setProperty(kImageProperty, QVariant::fromValue<void*>(CGImageRetain(image)));
    ShowImage(view);
    *outControl = view;
    return noErr;
}

CGImageRef HIImageViewCopyImage(ControlRef view)
{
    return ImageView(view) ? CGImageRetain(ImageOfView(view)) : nullptr;
}

OSStatus HIImageViewSetImage(ControlRef view, CGImageRef image)
{
    QLabel* label = ImageView(view);
    if (!label)
        return paramErr;
    // Retaining comes before releasing: when the view already shows this image and holds its last
    // count, the other order would delete it before it is stored again. A null image is accepted
    // and clears the view.
    CGImageRetain(image);
    CGImageRelease(ImageOfView(view));
    label->setProperty(kImageProperty, QVariant::fromValue<void*>(image));
    ShowImage(label);
    return noErr;
}

OSStatus HIImageViewSetScaleToFit(ControlRef view, bool scaleToFit)
{
    QLabel* label = ImageView(view);
    if (!label)
        return paramErr;
    label->setProperty(kScaleProperty, scaleToFit);
    ShowImage(label);
    return noErr;
}

bool HIImageViewGetScaleToFit(ControlRef view)
{
    return ImageView(view) && view->property(kScaleProperty).toBool();
}

void DisposeControl(ControlRef control)
{
    if (!control)
        return;
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassControl, kEventControlDispose, 0, 0, &event);
    // Handlers are told first, while the widget and its image still exist.
    SendEventToEventTarget(event, GetControlEventTarget(control));
    ReleaseEvent(event);
    if (ImageView(control))
        CGImageRelease(ImageOfView(control));
    delete control;
}

OSStatus HIViewSetFrame(ControlRef control, int x, int y, int width, int height)
{
    if (!control)
        return paramErr;
    control->setGeometry(x, y, width, height);
    return noErr;
}
