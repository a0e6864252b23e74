/*
 * Builds a picture as three layers, each holding a pointer to the one before: the image, a painter
 * on it, and the graphics surface over the painter. The members are declared in that order and so
 * destroyed in reverse, which ends the painter before its image goes.
 */
#include "platform/rbframework/Picture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

Picture::Picture(int width, int height, int depth)
    : mImage(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1),
                                      depth == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32))
{
    // A new QImage has uninitialised pixels.
    mImage->fill(Qt::white);
    mPainter = std::make_unique<QPainter>(mImage.get());
    mGraphics = std::make_unique<::Graphics>(mPainter.get(), width, height);
}

Picture::Picture(QImage image) : mImage(std::make_unique<QImage>(std::move(image)))
{
    mPainter = std::make_unique<QPainter>(mImage.get());
    mGraphics = std::make_unique<::Graphics>(mPainter.get(), mImage->width(), mImage->height());
}

std::shared_ptr<Picture> Picture::Open(const std::string& path)
{
    QImage image(QString::fromStdString(path));
    if (image.isNull())
        return nullptr;
    return FromImage(image);
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image)
{
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<Picture>(new Picture(image.convertToFormat(QImage::Format_RGB32)));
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
