/*
 * Checks the application object's settings, its column arithmetic and its background pictures,
 * then starts the built program to see how it behaves without a display. The first tests work on
 * objects in this process. The last ones run the executable as a child with the display variables
 * removed, and judge it by exit code and output.
 */
#include "tests/support/TestPaths.h"
#include "advice/ui/App.h"

#include "platform/rbframework/Picture.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using advice::App;

namespace {

QProcessEnvironment WithoutDisplay()
{
    // Removing all three variables keeps the child from using the desktop session or the platform
    // plugin that this process runs under.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    return environment;
}

} // namespace

TEST(AdviceAppTest, InitFillsTheSixModesAndTheFontSettings)
{
    App app;
    // Set beforehand so that the check after Init proves the flag is cleared, not merely false by
    // default.
    app.TestMode = true;
    app.Init();
    EXPECT_FALSE(app.TestMode);
    EXPECT_EQ(app.ORVFileName[0], "initORV.xml");
    EXPECT_EQ(app.ORVFileName[5], "BioORV.xml");
    EXPECT_EQ(app.GlossaryFileName[4], "wgaGlossary.xml");
    for (std::size_t mode = 6; mode < App::kModeSlots; ++mode) {
        EXPECT_EQ(app.ORVFileName[mode], "") << mode;
        EXPECT_EQ(app.GlossaryFileName[mode], "") << mode;
    }
    EXPECT_EQ(app.fontsize, 12);
    EXPECT_EQ(app.fontheightoffset, 15);
    EXPECT_EQ(app.mode, 0);
    EXPECT_EQ(app.FileTypes().size(), 2u);
    EXPECT_EQ(app.FileTypes()[1].Name(), "ORVFile");
}

TEST(AdviceAppTest, FieldsAndColumnsMapOneToTheOtherAndZeroOutsideTheLayouts)
{
    // Each entry is column, number of columns, field. One column uses field 0, two use fields 1
    // and 2, and three use 3 to 5, so column 3 of 3 is field 5. Combinations outside the layouts
    // also give 0, so 0 alone does not tell a valid column from a wrong one.
    const std::tuple<int, int, int> fieldOfColumn[] = {{1, 1, 0}, {3, 1, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 0},
                                                       {1, 3, 3}, {3, 3, 5}, {2, 1, 0}, {0, 3, 0}, {1, 4, 0}};
    for (const auto& [column, columns, field] : fieldOfColumn)
        EXPECT_EQ(App::GetFieldFromColumn(column, columns), field) << column << " of " << columns;
    // The index is the field number. Field 6 belongs to no layout and gives 0, which is no column.
    const int columnOfField[] = {1, 1, 2, 1, 2, 3, 0};
    for (int field = 0; field <= 6; ++field)
        EXPECT_EQ(App::GetColumnFromField(field), columnOfField[field]) << field;
    EXPECT_EQ(App::GetColumnFromField(-1), 0);
}

TEST(AdviceAppTest, EachPictureIsReadOnceAt640By480AndDarkEnoughForWhiteText)
{
    App app;
    // Equal pointers show that the second request returns the picture already loaded.
    EXPECT_EQ(app.orv(), app.orv());
    for (const auto& picture : {app.stage(), app.Black(), app.tv(), app.board(), app.green(), app.orv()}) {
        ASSERT_NE(picture, nullptr);
        const QImage& image = picture->Image();
        ASSERT_EQ(image.size(), QSize(640, 480));
        // White text needs a contrast of at least 4.5 to 1: the lightest pixel stays below mid grey.
        int lightest = 0;
        // Sampling every fourth pixel in both directions checks 19,200 points per picture, which
        // keeps the test quick; a lighter speck between samples goes unnoticed.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
        // White on grey 118 has a contrast of about 4.54 to 1, while 119 falls just under 4.5.
        EXPECT_LT(lightest, 118);
    }
}

TEST(AdviceAppTest, AMissingPictureGivesNoneEachTimeItIsAsked)
{
    advice::Pictures pictures(FolderItem("/nonexistent/Pictures"));
    // Asked twice because a failed load must give the same null result when it is repeated.
    EXPECT_EQ(pictures.Get("orv"), nullptr);
    EXPECT_EQ(pictures.Get("orv"), nullptr);
}

TEST(AdviceAppTest, TheProgramWithoutADisplaySaysSoAndEnds)
{
    QProcess orvalis;
    orvalis.setProcessEnvironment(WithoutDisplay());
    orvalis.start(QString::fromStdString(TestPaths::BuildFile("bin/orvalis")), {});
    // The exit code means something only once the process has ended, so a timeout stops the test
    // here.
    ASSERT_TRUE(orvalis.waitForFinished(60000));
    EXPECT_EQ(orvalis.exitCode(), 1);
    EXPECT_NE(orvalis.readAllStandardError().toStdString().find("no display found"), std::string::npos);
}

// Without a display, a program that reached its window would say so and fail instead.
TEST(AdviceAppTest, HelpAndVersionPrintTheirAnswerAndEndWithoutAWindow)
{
    // Each answer is matched by its beginning, so the rest of the help text can change freely.
    const std::pair<const char*, const char*> answers[] = {{"--help", "Usage: orvalis\n"}, {"--version", "Orvalis 1.0\n"}};
    for (const auto& [option, start] : answers) {
        QProcess orvalis;
        orvalis.setProcessEnvironment(WithoutDisplay());
        orvalis.start(QString::fromStdString(TestPaths::BuildFile("bin/orvalis")), {option});
        ASSERT_TRUE(orvalis.waitForFinished(60000)) << option;
        EXPECT_EQ(orvalis.exitCode(), 0) << option;
        EXPECT_TRUE(orvalis.readAllStandardOutput().toStdString().starts_with(start)) << option;
        // An empty error stream shows that the missing display was not even noticed.
        EXPECT_EQ(orvalis.readAllStandardError().toStdString(), "") << option;
    }
}
