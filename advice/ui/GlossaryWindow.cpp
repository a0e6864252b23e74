/*
 * Paints a glossary entry into an off-screen picture that serves as the canvas's backdrop. Open
 * leads to Init, which sets the margins and has PreparePicture make the picture and its pen;
 * ShowPage then stores the id and draws the entry's title and text. The application object
 * supplies the glossary, the mode that picks the background, the font size and the device that
 * measures and draws text. Until the pen exists, DrawPage returns without drawing.
 */
#include "advice/ui/GlossaryWindow.h"

#include "advice/model/LinkType.h"
#include "advice/ui/App.h"
#include "advice/ui/TextButton.h"
#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"

#include <new>

namespace advice {

namespace {

constexpr int kEntryDepth = 32;
const Color kEntryColor(255, 255, 255);

} // namespace

GlossaryWindow::GlossaryWindow()
{
    SetTitle("Glossary");
    SetFrame(Frame::MovableModal);
    SetCloseBox(false);
    SetWidth(kWidth);
    SetHeight(kHeight);
    SetMinimumSize(kWidth, kHeight);
    SetMaximumSize(kWidth, kHeight);
    SetBackColor(kEntryColor);
    CreateControls();
}

void GlossaryWindow::CreateControls()
{
    mPageCanvas = &Add<Canvas>("PageCanvas");
    mPageCanvas->SetBounds(2, 2, 459, 356);
    for (auto lock : {&Control::SetLockLeft, &Control::SetLockTop, &Control::SetLockRight, &Control::SetLockBottom})
        (mPageCanvas->*lock)(true);
    mPageCanvas->SetBackdrop(App::Current().Black());

    mClosePB = &Add<TextButton>("ClosePB");
    mClosePB->SetBounds(378, 327, 59, TextButton::kHeight);
    mClosePB->SetParentControl(*mPageCanvas);
    mClosePB->IsPushed = [this](TextButton&) { Close(); };
    mClosePB->init(0);

    mTitleField = &Add<StaticText>("TitleField", "Label:");
    mTitleField->SetBounds(9, 8, 428, 20);
    mTitleField->SetTextSize(12);
    mTitleField->SetTextColor(kEntryColor);
    mTitleField->SetTextAlign(StaticText::Align::Center);
    mTitleField->SetParentControl(*mPageCanvas);
}

void GlossaryWindow::Open()
{
    Init();
}

void GlossaryWindow::CentreOver(const Window& owner)
{
    // Half the difference in size is added to the owner's corner: an owner at top 100 and 600 high
    // puts this window, 360 high, at 100 + 240 / 2 = 220. An owner smaller than this window gives
    // a negative difference, and the window sticks out evenly on both sides.
    SetTop(owner.Top() + (owner.Height() - Height()) / 2);
    SetLeft(owner.Left() + (owner.Width() - Width()) / 2);
}

void GlossaryWindow::Init()
{
    mLeftMargin = 10;
    // At the designed canvas width of 459 the text runs from 10 to 449.
    mRightMargin = mPageCanvas->Width() - mLeftMargin;
    mTopMargin = 30;
    PreparePicture();
    mClosePB->SetLinkType(kGlossaryCloseButton);
    mClosePB->SetText("Close");
    mClosePB->Show();
}

void GlossaryWindow::PreparePicture()
{
    App& app = App::Current();
    try {
        mPicture = std::make_shared<Picture>(mPageCanvas->Width(), mPageCanvas->Height(), kEntryDepth);
    } catch (const std::bad_alloc&) {
        // The canvas keeps its first backdrop and no entry is drawn.
        return;
    }
    mPageCanvas->SetBackdrop(mPicture);
    // A mode outside 0 to 3 gets no background picture, and the text goes straight onto the new
    // picture.
    const std::shared_ptr<Picture> background = app.mode == 1 ? app.green()
        : app.mode == 0 || app.mode == 2 || app.mode == 3 ? app.Black()
                                                          : nullptr;
    if (background)
        mPicture->Graphics().DrawPicture(*background, 0, 0);
    // The pen belongs to mPicture and is valid only as long as that picture is held. After a
    // failed allocation it stays null, which is what DrawPage tests.
    mG = &mPicture->Graphics();
    mG->SetForeColor(kEntryColor);
    mG->SetTextFont("System");
    mG->SetTextSize(app.fontsize);
}

void GlossaryWindow::ShowPage(const std::string& pageID)
{
    mPage = pageID;
    DrawPage();
}

void GlossaryWindow::DrawPage()
{
    const App& app = App::Current();
    std::int32_t y = mTopMargin;
    if (!app.glossary || !mG)
        return;
    const Document::PageRef page = app.glossary->GetPage(RBString::ToInteger(RBString::Val(mPage)));
    // An unknown entry leaves the title and the canvas as they were.
    if (!page)
        return;
    mTitleField->SetText(page->GetTitle());
    const std::int32_t h = app.Device().TextHeight(*mG);
    for (const std::string& line : RBString::Split(page->GetText(), "\n"))
        DrawLine(line, y, h);
    // The words went into the picture, not onto the screen, so the canvas must be repainted to
    // show them.
    mPageCanvas->Refresh();
}

void GlossaryWindow::DrawLine(const std::string& line, std::int32_t& y, std::int32_t h)
{
    const TextDevice& device = App::Current().Device();
    std::int32_t x = mLeftMargin;
    // Text is placed by its baseline, so y moves down one height before the first word and one
    // more after the last. With y = 30 and h = 12 the first row stands at 42, a wrapped row at 60,
    // and the next line of the entry starts at 60 + 12 + 12 = 84.
    y += h;
    for (const std::string& word : RBString::Split(line, " ")) {
        // Runs of spaces split into empty words; skipping them leaves a single gap.
        if (word.empty())
            continue;
        // The trailing space counts towards the width, so a word wraps if its space would cross
        // the margin. Words are not broken: one wider than the row runs past the margin.
        const std::int32_t w = device.StringWidth(*mG, word + " ");
        if (x + w > mRightMargin) {
            x = mLeftMargin;
            y += static_cast<std::int32_t>(1.5 * h);
        }
        device.DrawString(*mG, word, x, y);
        x += w;
    }
    y += h;
}

} // namespace advice
