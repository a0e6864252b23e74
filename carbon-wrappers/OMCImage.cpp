/*
 * Loads a bundle resource as a CGImage and shows images in a control. The constructor of OMCImage
 * splits the file name, looks up the URL, opens a data provider on it and decodes by extension; a
 * null from any of these steps passes through to a null image. The URL and provider are needed
 * only during construction.
 */
#include "carbon-wrappers/OMCImage.h"

#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"

namespace {

int KindOfExtension(const std::string& extension)
{
    if (OMCUtil::EqualsNoCase(extension, "jpg") || OMCUtil::EqualsNoCase(extension, "jpeg"))
        return OMCImageDataProvider::kJPEG;
    return OMCImageDataProvider::kPNG;
}

// Holds the bundle for as long as the image is being loaded.
struct BundleHolder {
    CFBundleRef bundle;
    explicit BundleHolder(CFBundleRef held) : bundle(held) { CFBundleRetain(bundle); }
    ~BundleHolder() { CFBundleRelease(bundle); }
};

} // namespace

OMCImageDataProvider::OMCImageDataProvider(CFURLRef url) : mProvider(CGDataProviderCreateWithURL(url))
{
}

OMCImageDataProvider::~OMCImageDataProvider()
{
    CGDataProviderRelease(mProvider);
}

CGImageRef OMCImageDataProvider::CreateImage(int kind, const double* decode, bool interpolate, int intent) const
{
    if (!mProvider)
        return nullptr;
    if (kind == kPNG)
        return CGImageCreateWithPNGDataProvider(mProvider, decode, interpolate, intent);
    if (kind == kJPEG)
        return CGImageCreateWithJPEGDataProvider(mProvider, decode, interpolate, intent);
    return nullptr;
}

OMCImage::OMCImage(const std::string& fileName, CFBundleRef bundle)
{
    // The last dot counts: "icon.small.JPG" gives the base "icon.small" and the type "JPG", which
    // is decoded as JPEG.
    const std::string::size_type dot = fileName.rfind('.');
    const std::string base = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? fileName : fileName.substr(dot + 1);
    // Has to come before the holder, which would otherwise retain a null bundle.
    if (!bundle)
        return;
    BundleHolder holder(bundle);
    const OMCString name(base);
    const OMCString type(extension);
    const OMCRef<CFURLRef> url(CFBundleCopyResourceURL(bundle, name.Get(), type.Get(), nullptr), true);
    const OMCImageDataProvider provider(url.Get());
    mImage = provider.CreateImage(KindOfExtension(extension), nullptr, false, 0);
}

OMCImage::~OMCImage()
{
    CGImageRelease(mImage);
}

CFStringRef OMCImage::CopyDescription() const
{
    return OMCUtil::CreateCFString(GetDescription());
}

OMCImageView::OMCImageView(CGImageRef image) : OMCControl(nullptr)
{
    // A failed creation leaves a null holder and skips the frame, which needs a view.
    if (HIImageViewCreate(image, &mControl) != noErr) {
        mControl = nullptr;
        return;
    }
    HIViewSetFrame(mControl, 0, 0, static_cast<int>(CGImageGetWidth(image)), static_cast<int>(CGImageGetHeight(image)));
}
