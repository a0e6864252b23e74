/*
 * Loads images from a bundle folder built for each test, and checks how the file extension selects
 * the decoder and what happens when a resource is absent. The bundle is made from a temporary
 * folder with its own Info.json, and images are looked up in it by file name. Further tests wrap a
 * loaded image in a view and read its description, with attention to who has to release what.
 */
#include "carbon-wrappers/OMCImage.h"

#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A bundle folder holding one red image in several files: PNG under two spellings, JPEG, and PNG
// bytes under a GIF name.
class OMCImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        QFile info(mFolder.filePath("Info.json"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(R"({"CFBundleIdentifier": "org.ombrel.ImageTests", "CFBundlePackageType": "BNDL"})");
        info.close();
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(mFolder.filePath("lower.png"), "PNG"));
        ASSERT_TRUE(image.save(mFolder.filePath("upper.PNG"), "PNG"));
        ASSERT_TRUE(image.save(mFolder.filePath("photo.jpeg"), "JPEG"));
        ASSERT_TRUE(image.save(mFolder.filePath("photo.jpg"), "JPEG"));
        // The bytes are JPEG whatever the name says, so a PNG decoder has to refuse them.
        ASSERT_TRUE(image.save(mFolder.filePath("moving.gif"), "JPEG"));
        const OMCString path(mFolder.path().toStdString());
        // The URL comes from a Create call, so the holder is told to own it and releases it when
        // SetUp ends.
        const OMCRef<CFURLRef> url(CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, true), true);
        mBundle = CFBundleCreate(nullptr, url.Get());
        ASSERT_NE(mBundle, nullptr);
    }
    void TearDown() override { CFBundleRelease(mBundle); }

    QTemporaryDir mFolder;
    CFBundleRef mBundle = nullptr;
};

TEST_F(OMCImageTest, KindComesFromTheExtensionWithoutRegardToCase)
{
    for (const char* name : {"lower.png", "upper.PNG", "photo.jpeg", "photo.jpg"}) {
        const OMCImage image(name, mBundle);
        ASSERT_NE(image.GetCGImage(), nullptr) << name;
        EXPECT_EQ(CGImageGetWidth(image.GetCGImage()), 6u);
        EXPECT_GT(QColor(CGImageGetQImage(image.GetCGImage()).pixel(1, 1)).red(), 240) << name; // JPEG is lossy
    }
    // Any other extension goes to the PNG decoder, which refuses what is not PNG.
    EXPECT_EQ(OMCImage("moving.gif", mBundle).GetCGImage(), nullptr);
}

TEST_F(OMCImageTest, MissingResourcesGiveNullImagesAndViews)
{
    const OMCImage missing("absent.png", mBundle);
    EXPECT_EQ(missing.GetCGImage(), nullptr);
    // A null image is accepted and gives a view without a control, so callers have to check
    // GetControlRef before using it.
    EXPECT_EQ(OMCImageView(missing.GetCGImage()).GetControlRef(), nullptr);

    const OMCImage present("lower.png", mBundle);
    OMCImageView view(present.GetCGImage());
    ASSERT_NE(view.GetControlRef(), nullptr);
    EXPECT_EQ(view.GetControlRef()->width(), 6);
    CGImageRef copy = view.CopyImage();
    // The copy is the same image object rather than a duplicate of its pixels, but it brings a
    // reference that has to be released.
    EXPECT_EQ(copy, present.GetCGImage());
    CGImageRelease(copy);
    // This control was not placed in any window that would dispose of it, so the test does so.
    DisposeControl(view.GetControlRef());
}

TEST_F(OMCImageTest, DescriptionOutlivesTheImage)
{
    // Declared outside the block so that the image is already destroyed when the text is read. The
    // caller owns the copied string and releases it.
    CFStringRef description = nullptr;
    {
        const OMCImage image("lower.png", mBundle);
        description = image.CopyDescription();
    }
    EXPECT_EQ(OMCUtil::ToStdString(description), "CGImage wrapper");
    CFRelease(description);
}

} // namespace
