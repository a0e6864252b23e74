// Images of a bundle's resources (toolbar icons, segment images, pop-up icons) and the control that
// shows one. A missing or undecodable resource gives a null image, never an error.
#pragma once

#include "carbon-wrappers/OMCControl.h"
#include "carbon-wrappers/OMCObject.h"
#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/Images.h"

#include <string>

class OMCImageDataProvider {
public:
    enum Kind { kPNG = 0, kJPEG = 1 };

    // A null URL gives a null provider.
    explicit OMCImageDataProvider(CFURLRef url);
    virtual ~OMCImageDataProvider();
    OMCImageDataProvider(const OMCImageDataProvider&) = delete;
    OMCImageDataProvider& operator=(const OMCImageDataProvider&) = delete;

    // Owned by the caller; null for another kind, without a provider, or when decoding fails.
    CGImageRef CreateImage(int kind, const double* decode, bool interpolate, int intent) const;

private:
    CGDataProviderRef mProvider;
};

class OMCImage : public OMCObject {
public:
    // The name carries its extension: "png" (any case) and every unknown extension are decoded as
    // PNG, "jpg" and "jpeg" as JPEG.
    OMCImage(const std::string& fileName, CFBundleRef bundle);
    ~OMCImage() override;
    OMCImage(const OMCImage&) = delete;
    OMCImage& operator=(const OMCImage&) = delete;

    // Borrowed; null when loading failed.
    CGImageRef GetCGImage() const { return mImage; }
    std::string GetDescription() const override { return "CGImage wrapper"; }
    CFStringRef CopyDescription() const override;

private:
    CGImageRef mImage = nullptr;
};

class OMCImageView : public OMCControl {
public:
    // A view of the image's pixel size at (0, 0).
    explicit OMCImageView(CGImageRef image);
    // Owned by the caller.
    CGImageRef CopyImage() const { return HIImageViewCopyImage(mControl); }
    void SetImage(CGImageRef image) { HIImageViewSetImage(mControl, image); }
    void SetScaleToFit(bool scaleToFit) { HIImageViewSetScaleToFit(mControl, scaleToFit); }
};
