// Decoded images in place of the toolbox's graphics images, with the data providers they are made
// from and the image view control that shows one. Images are counted: Create and Copy calls hand
// the caller one count.
#pragma once

#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/toolbox/Events.h"

class QImage;
class QWidget;
struct OpaqueCGImage;
struct OpaqueCGDataProvider;
using CGImageRef = OpaqueCGImage*;

using OptionBits = UInt32;

struct HISize {
    double width;
    double height;
};

constexpr OSType kControlKindImageView = FourCC("imag");
constexpr OSType kEventClassControl = FourCC("cntl");
constexpr UInt32 kEventControlClick = 13;
constexpr UInt32 kEventControlGetSizeConstraints = 105;
constexpr UInt32 kEventControlDispose = 1001;
constexpr EventParamName kEventParamMinimumSize = FourCC("mnsz");
constexpr EventParamName kEventParamMaximumSize = FourCC("mxsz");
constexpr EventParamType typeHISize = FourCC("hisz");
using CGDataProviderRef = OpaqueCGDataProvider*;
using ControlRef = QWidget*;
struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

// Null when the URL is null; the file is read when an image is made.
CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url);
void CGDataProviderRelease(CGDataProviderRef provider);
// Null when the data is not an image of that format.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef provider, const double* decode, bool interpolate, int intent);
CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef provider, const double* decode, bool interpolate, int intent);
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);
UInt32 CGImageGetWidth(CGImageRef image);
UInt32 CGImageGetHeight(CGImageRef image);
// A new image of the size: the colour (channels from 0 to 1) with the image drawn over it, kept only where the mask is
// opaque; null without an image or a mask.
CGImageRef CGImageCreateColoredAndMasked(double red, double green, double blue, CGImageRef image, CGImageRef mask,
                                         UInt32 width, UInt32 height);
// The pixels, for the stand-in's own code and tests; never for a null image.
const QImage& CGImageGetQImage(CGImageRef image);

// An image view control in its own widget, placed later; it holds a count of its image. paramErr,
// and no control, without an image.
OSStatus HIImageViewCreate(CGImageRef image, ControlRef* outControl);
// Owned by the caller; null when the view shows none.
CGImageRef HIImageViewCopyImage(ControlRef view);
OSStatus HIImageViewSetImage(ControlRef view, CGImageRef image);
OSStatus HIImageViewSetScaleToFit(ControlRef view, bool scaleToFit);
bool HIImageViewGetScaleToFit(ControlRef view);
// Tells the control's handlers it goes (kEventControlDispose), then releases its widget and what it holds.
void DisposeControl(ControlRef control);
// Sets a control's frame within its parent: origin and size.
OSStatus HIViewSetFrame(ControlRef control, int x, int y, int width, int height);
