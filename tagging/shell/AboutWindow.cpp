/*
 * Lays out the about box at fixed positions in the constructor and fills in the version when the
 * window opens. Autosave is held from Open until the window closes, and a click or a key closes
 * it.
 */
#include "tagging/shell/AboutWindow.h"

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/App.h"

namespace {

constexpr int kAboutWidth = 569;
constexpr int kAboutHeight = 369;
constexpr int kAboutTextSize = 10;

std::string PicturePath()
{
    // The path starts from the parent of the application's folder, so the resources folder stands
    // beside that folder, not in it.
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Quendar").Child("quendarcan.png").Path();
}

} // namespace

AboutWindow::AboutWindow()
{
    SetTitle("About Quendar");
    SetWidth(kAboutWidth);
    SetHeight(kAboutHeight);
    SetFrame(Frame::PlainBox);
    SetBackColor(Color(255, 255, 255));
    AddText("StaticText2", "Version:", 394, 10, 46, 20);
    // The label stays empty until Open, which fills it through this pointer.
    mVersionText = &AddText("VersionText", "", 394, 22, 100, 20);
    auto& canvas = Add<Canvas>("Canvas1");
    canvas.SetBounds(3, 2, 361, 361);
    canvas.SetBackdrop(Picture::Open(PicturePath()));
    AddText("StaticText1", "Copyright the Ombrel authors", 377, 343, 172, 14);
}

StaticText& AboutWindow::AddText(const char* name, const char* text, int left, int top, int width, int height)
{
    auto& label = Add<StaticText>(name, text);
    label.SetBounds(left, top, width, height);
    label.SetTextFont("System");
    label.SetTextSize(kAboutTextSize);
    return label;
}

void AboutWindow::Open()
{
    App& app = App::Current();
    mHold.emplace(app.AutosaveTimer());
    mVersionText->SetText(app.LongVersion());
}

bool AboutWindow::CancelClose(bool /*appQuitting*/)
{
    // The hold ends as soon as closing is asked for, since false lets the close go on.
    mHold.reset();
    return false;
}

void AboutWindow::Closed()
{
    // Covers a close that did not pass through CancelClose; resetting an empty hold does nothing.
    mHold.reset();
}

bool AboutWindow::MouseDown(int /*x*/, int /*y*/)
{
    Close();
    return false;
}

bool AboutWindow::KeyDown(const std::string& /*key*/)
{
    Close();
    return false;
}
