// An off-screen picture with its drawing surface; the surface draws into the picture for its lifetime.
#pragma once

#include "platform/rbframework/Graphics.h"

#include <memory>

class QImage;
class QPainter;

class Picture {
public:
    // White; the depth of the old pictures is not kept.
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    ::Graphics& Graphics() { return *mGraphics; }
    // The pixels as drawn so far, for the runtime's own code.
    const QImage& Image() const { return *mImage; }

private:
    std::unique_ptr<QImage> mImage;
    std::unique_ptr<QPainter> mPainter;
    std::unique_ptr<::Graphics> mGraphics;
};
