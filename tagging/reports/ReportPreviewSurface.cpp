/*
 * Draws a report page by page into images and gathers each finished page as a picture, which End
 * passes to the preview window together. One image port and its graphics serve the current page;
 * NextPage replaces both.
 */
#include "tagging/reports/ReportPreviewSurface.h"

#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/rbframework/Picture.h"
#include "tagging/reports/PrintWindow.h"

ReportPreviewSurface::ReportPreviewSurface(int width, int height) : mWidth(width), mHeight(height)
{
    StartPage();
}

ReportPreviewSurface::~ReportPreviewSurface() = default;

void ReportPreviewSurface::NextPage()
{
    // The finished page is kept first, because StartPage replaces the port that holds its image.
    KeepPage();
    StartPage();
}

void ReportPreviewSurface::End()
{
    KeepPage();
    PrintWindow::Shared().ShowPages(std::move(mPages));
}

void ReportPreviewSurface::StartPage()
{
    // The drawing goes before the port it draws on.
    mGraphics.reset();
    mPort = std::make_unique<Drawing::ImagePort>(mWidth, mHeight);
    mGraphics = OBGraphics(std::make_unique<OMGraphicsImp>(*mPort));
}

void ReportPreviewSurface::KeepPage()
{
    mPages.push_back(Picture::FromImage(mPort->GetImage()));
}
