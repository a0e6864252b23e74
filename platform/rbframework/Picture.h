// An off-screen picture with its drawing surface; the surface draws into the picture for its lifetime.
#pragma once

#include "platform/rbframework/Graphics.h"

#include <memory>
#include <string>

class QImage;
class QPainter;

class Picture {
public:
    // White. A depth of 16 keeps 5 to 6 bits a channel, as the old 16-bit pictures did; any other depth
    // keeps 8.
    Picture(int width, int height, int depth = 32);
    // The image file at `path` (PNG and the like) at its natural size, or null when it cannot be read.
    static std::shared_ptr<Picture> Open(const std::string& path);
    // A picture of a copy of the image's pixels, for the runtime's own code.
    static std::shared_ptr<Picture> FromImage(const QImage& image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    ::Graphics& Graphics() { return *mGraphics; }
    // The pixels as drawn so far, for the runtime's own code.
    const QImage& Image() const { return *mImage; }

private:
    explicit Picture(QImage image);

    std::unique_ptr<QImage> mImage;
    std::unique_ptr<QPainter> mPainter;
    std::unique_ptr<::Graphics> mGraphics;
};
