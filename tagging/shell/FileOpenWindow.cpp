/*
 * Takes an autosave hold on opening, drops it on closing, and moves a progress bar in between.
 * Both update and SetMax end in DrawWhenMoved, which compares the whole percentage with the last
 * one drawn and redraws only on a difference.
 */
#include "tagging/shell/FileOpenWindow.h"

#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/App.h"

#include <algorithm>

namespace {

constexpr int kProgressWidth = 350;
constexpr int kProgressHeight = 97;
constexpr int kStatusTextSize = 12;

} // namespace

FileOpenWindow::FileOpenWindow()
{
    SetTitle("Opening File");
    SetWidth(kProgressWidth);
    SetHeight(kProgressHeight);
    SetFrame(Frame::Floating);
    SetCloseBox(false);
    SetMinimumSize(kProgressWidth, kProgressHeight);
    SetMaximumSize(kProgressWidth, kProgressHeight);
    mStaticText1 = &Add<StaticText>("StaticText1");
    mStaticText1->SetBounds(27, 8, 307, 20);
    mStaticText1->SetTextFont("System");
    mStaticText1->SetTextSize(kStatusTextSize);
    mProgressBar1 = &Add<ProgressBar>("ProgressBar1");
    mProgressBar1->SetBounds(20, 51, 304, 17);
}

void FileOpenWindow::Open()
{
    mHold.emplace(App::Current().AutosaveTimer());
    mProgressBar1->SetVisible(true);
    mProgressBar1->SetValue(0);
}

bool FileOpenWindow::CancelClose(bool /*appQuitting*/)
{
    // The hold ends here already, and returning false lets the close go on; the reset in Closed
    // then finds nothing to drop.
    mHold.reset();
    return false;
}

void FileOpenWindow::Closed()
{
    mHold.reset();
}

void FileOpenWindow::update(int steps)
{
    mProgressBar1->SetValue(mProgressBar1->Value() + steps);
    DrawWhenMoved();
}

void FileOpenWindow::SetMax(int maximum)
{
    mProgressBar1->SetMaximum(maximum);
    DrawWhenMoved();
}

void FileOpenWindow::DrawWhenMoved()
{
    // The work it reports gives the loop no pass: the bar is drawn as it goes, once a hundredth.
    const int maximum = mProgressBar1->Maximum();
    // The value is clamped first: with a maximum of 200, 50 gives 25 and 250 gives 100. A maximum
    // of zero or less gives 0 and avoids the division.
    const int hundredths = maximum > 0 ? std::clamp(mProgressBar1->Value(), 0, maximum) * 100 / maximum : 0;
    if (hundredths == mDrawnHundredths)
        return;
    mDrawnHundredths = hundredths;
    DrawNow();
}
