#include "platform/rbframework/Picture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

Picture::Picture(int width, int height)
    : mImage(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32))
{
    mImage->fill(Qt::white);
    mPainter = std::make_unique<QPainter>(mImage.get());
    mGraphics = std::make_unique<::Graphics>(mPainter.get(), width, height);
}

Picture::~Picture() = default;

int Picture::Width() const
{
    return mImage->width();
}

int Picture::Height() const
{
    return mImage->height();
}
