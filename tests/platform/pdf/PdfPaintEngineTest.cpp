// The PDF writer's handling of faces, below the ports that normally choose them.
#include "platform/pdf/PdfPaintDevice.h"

#include "tests/Macintosh/PdfReading.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace Drawing;

TEST(PdfPaintEngine, AFaceWithNothingToEmbedIsDrawnAsShapesAndItsTextStillReadsBack)
{
    // A Type 1 face carries none of the tables a PDF embeds.
    const QRawFont face(QStringLiteral("/usr/share/fonts/type1/urw-base35/NimbusMonoPS-Regular.t1"), 24,
                        QFont::PreferNoHinting);
    if (!face.isValid())
        GTEST_SKIP() << "no Type 1 face installed";
    // Confirms the premise: without this table the face cannot take the usual embedding path.
    ASSERT_TRUE(face.fontTable("maxp").isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath("outlines.pdf");
    {
        PdfPaintDevice device(612, 792, 0, 0, 0, 0);
        QPainter painter(&device);
        PdfPaintEngine::Text text;
        text.face = face;
        text.size = 24;
        text.ink = Qt::black;
        text.baseline = 100;
        for (const char c : std::string("Sheriff")) {
            // Glyphs, lefts and characters run in parallel, one entry for each letter; the
            // characters are what lets text drawn as shapes be read back.
            text.glyphs.push_back(face.glyphIndexesForString(QString(QChar(c))).value(0));
            // The size before the push is the letter's index, so the seven letters start at 50,
            // 64.4 and so on up to 136.4.
            text.lefts.push_back(50 + 14.4 * static_cast<double>(text.lefts.size()));
            text.characters.push_back(static_cast<char32_t>(c));
        }
        device.Engine().DrawText(text);
        // Painting has to end before the device is asked for the finished bytes.
        painter.end();
        const std::string bytes = device.Write();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    EXPECT_EQ(PdfPages(path).value(0).trimmed(), "Sheriff");
    // At 72 dots an inch a pixel is a point, and -singlefile makes the output name simply path
    // plus ".png".
    OutputOf("pdftoppm", {"-r", "72", "-png", "-singlefile", path, path});
    const QImage shown(path + ".png");
    int ink = 0;
    // Looks at the 20 rows above the baseline at 100, across the span of the letters, so text that
    // reads back but is not visible would fail.
    for (int v = 80; v < 100; ++v)
        for (int h = 50; h < 150; ++h)
            ink += shown.pixelColor(h, v) != QColor(Qt::white);
    EXPECT_GT(ink, 100);
}
