// What a window shows against the same window drawn from scratch: a redraw that missed part of a change leaves the
// two apart. On a difference both images are kept in the test's output folder, named after the action.
#pragma once

#include "tests/support/TestPaths.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

// The folder of the running test's kept images.
inline std::string TestImageFolder()
{
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "/" + test.name();
    for (char& letter : name)
        if (letter != '/' && !std::isalnum(static_cast<unsigned char>(letter)))
            letter = '-';
    return TestPaths::BuildFile("test-output") + "/" + name + "/";
}

// Keeps the image in the test's folder under the name, made safe for a file name.
inline std::string KeepImage(const QImage& image, const std::string& name)
{
    std::string file = name;
    for (char& letter : file)
        if (!std::isalnum(static_cast<unsigned char>(letter)))
            letter = '-';
    const std::string folder = TestImageFolder();
    std::filesystem::create_directories(folder);
    image.save(QString::fromStdString(folder + file + ".png"));
    return folder + file + ".png";
}

// The port may lie in the toolkit's image of the window, which also holds the window's own widgets, each painted
// over its panes at the window's next paint: the panes are compared without them.
inline QImage PanesImage(const QImage& port, LWindow& window)
{
    QImage panes = port.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&panes);
    const int top = GetWindowContentTop(window.GetMacWindow());
    const QWidget* widget = GetWindowWidget(window.GetMacWindow());
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            painter.fillRect(child->geometry().translated(0, -top), Qt::white);
    return panes;
}

inline QImage WindowShownImage(LWindow& window)
{
    return PanesImage(GetWindowPortImage(window.GetMacWindow()), window);
}

// Draws the window's panes again, whole, after what is to be done first (a text laid out afresh, say); what it
// showed before must not change.
inline ::testing::AssertionResult ShowsItsPanesAsDrawnAfresh(LWindow& window, const std::string& action,
                                                             const std::function<void()>& first = {})
{
    const QImage shown = WindowShownImage(window);
    if (first)
        first();
    window.DrawPanes();
    const QImage afresh = PanesImage(static_cast<Drawing::ImagePort*>(window.GetPort())->GetImage(), window);
    if (shown == afresh)
        return ::testing::AssertionSuccess();
    QRect differing;
    int count = 0;
    for (int v = 0; v < std::min(shown.height(), afresh.height()); ++v)
        for (int h = 0; h < std::min(shown.width(), afresh.width()); ++h)
            if (shown.pixel(h, v) != afresh.pixel(h, v)) {
                ++count;
                differing |= QRect(h, v, 1, 1);
            }
    const std::string kept = KeepImage(shown, action + " shown");
    KeepImage(afresh, action + " afresh");
    return ::testing::AssertionFailure()
           << "after " << action << ", " << count << " pixels differ from the window drawn afresh, within ("
           << differing.left() << ", " << differing.top() << ")-(" << differing.right() << ", " << differing.bottom()
           << "); the images are " << kept << " and the same ending in afresh.png";
}
