/*
 * Checks that a scroll bar repaints only for changes that can be seen. The fixture filters the
 * bar's events to count paints, and the test makes one change at a time, lets Qt deliver the
 * paints, and compares whether there were any with what the case expects.
 */
#include "platform/qt-hosts/QtThumbScrollBar.h"

#include <QApplication>
#include <QWidget>

#include <utility>

#include <gtest/gtest.h>

namespace {

// A bar 400 pixels high in a shown window, counting the paints it gets.
class QtThumbScrollBarTest : public testing::Test, public QObject {
protected:
    QtThumbScrollBarTest()
    {
        mWindow.resize(100, 400);
        mBar->setGeometry(0, 0, 16, 400);
        mBar->setRange(0, 100000);
        mBar->setPageStep(500);
        mBar->setValue(50000);
        mBar->installEventFilter(this);
        mWindow.show();
        // Shown, the window is exposed and then painted.
        for (int round = 0; round < 3; ++round)
            Paints();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPaints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the bar, which still paints as usual.
        return false;
    }
    // The paints the changes since the last call brought.
    int Paints()
    {
        QApplication::processEvents();
        // Reading the count also sets it back to zero, so each call covers one change only.
        return std::exchange(mPaints, 0);
    }

    QWidget mWindow;
    QtThumbScrollBar* mBar = new QtThumbScrollBar(Qt::Vertical, &mWindow);
    int mPaints = 0;
};

} // namespace

TEST_F(QtThumbScrollBarTest, PaintsAgainOnlyWhenItsThumbMovesOrItsRangeEmptiesOrEnds)
{
    ASSERT_EQ(Paints(), 0);
    struct Case {
        const char* change;
        void (*make)(QScrollBar&);
        bool painted;
    };
    // The cases run in order on one bar, each starting from the state the last one left. The thumb
    // has at most 400 pixels for 100000 values, so a pixel is worth 250 or more and a move of 20
    // stays hidden. The step from 49990 to 50000 is as small, yet it must paint because it reaches
    // the end.
    const Case cases[] = {
        {"the range grows by less than the thumb's pixel", [](QScrollBar& bar) { bar.setMaximum(100012); }, false},
        {"the value moves by less than a pixel", [](QScrollBar& bar) { bar.setValue(50020); }, false},
        {"the page step changes by less than a pixel", [](QScrollBar& bar) { bar.setPageStep(502); }, false},
        {"the value moves by many pixels", [](QScrollBar& bar) { bar.setValue(20000); }, true},
        {"the range halves", [](QScrollBar& bar) { bar.setMaximum(50000); }, true},
        {"the value comes near the end", [](QScrollBar& bar) { bar.setValue(49990); }, true},
        {"the value reaches the end, less than a pixel on", [](QScrollBar& bar) { bar.setValue(50000); }, true},
        {"the range empties", [](QScrollBar& bar) { bar.setRange(0, 0); }, true},
    };
    for (const Case& c : cases) {
        c.make(*mBar);
        EXPECT_EQ(Paints() > 0, c.painted) << c.change;
    }
}
