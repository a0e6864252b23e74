/*
 * Sets up the advice browser and holds what its windows share: the files of each mode, the font
 * settings, the pictures and the open documents. Open runs the start-up in a fixed order, ending
 * with the display window. Windows reach the shared state through Current, and two static
 * functions convert between a page's columns and its numbered text fields.
 */
#include "advice/ui/App.h"

#include "advice/ui/AdviceLinkTargets.h"
#include "advice/ui/DisplayWindow.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/SystemFont.h"
#include "platform/rbframework/Window.h"

namespace advice {

namespace {

const std::vector<std::string> kPageFaceFiles = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
};

} // namespace

FolderItem App::ShippedInfoFile()
{
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Orvalis").Child("Info.json");
}

App::App() : App(ShippedInfoFile(), Pictures::ShippedFolder()) {}

App::App(FolderItem infoFile, FolderItem pictures)
    : RBApplication(std::move(infoFile)),
      mPictures(std::move(pictures)),
      mFileTypes{FileType("RTF", ".rtf"), FileType("ORVFile", ".txt")},
      mDevice(std::make_unique<TextDevice>())
{
}

App& App::Current()
{
    // The cast gives null both when no application object exists and when it is of another class;
    // either way the caller gets an exception, never a null reference.
    auto* application = dynamic_cast<App*>(RBApplication::Current());
    if (!application)
        throw RuntimeException("NilObjectException: the advice browser's application object");
    return *application;
}

void App::LoadPageFont()
{
    // Without the face files the pages keep the desktop's own sans serif.
    SystemFont::UseFaceFiles(kPageFaceFiles);
}

void App::Open()
{
    mCopy.Listen();
    LoadPageFont();
    Init();
    // Init must have run by now, because opening the window reads the mode tables. The link
    // targets need the window itself, so they are set after it is made and before it is shown.
    DisplayWindow& display = Window::Instance<DisplayWindow>();
    display.SetLinkTargets(std::make_unique<AdviceLinkTargets>(display));
    display.Show();
}

void App::Init()
{
    TestMode = false;
    Trace("App open");
    // The index is the mode, so mode 5 takes the sixth name in both tables. The slots from 6 to 10
    // become empty strings.
    ORVFileName = {"initORV.xml", "ScreenORV.xml", "StageORV.xml", "TVORV.xml", "wgaorv.xml", "BioORV.xml"};
    GlossaryFileName = {"initglossary.xml", "ScreenGlossary.xml", "StageGlossary.xml",
                        "TVGlossary.xml",   "wgaGlossary.xml",    "BioGlossary.xml"};
    fontsize = 12;
    fontheightoffset = 15;
}

std::int32_t App::GetColumnFromField(std::int32_t field)
{
    switch (field) {
    case 0:
    case 1:
    case 3:
        return 1;
    case 2:
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

// Fields are numbered layout by layout: 0 for one column, 1 and 2 for two, 3 to 5 for three.
// Column 2 of three gives field 4, which GetColumnFromField turns back into 2.
std::int32_t App::GetFieldFromColumn(std::int32_t column, std::int32_t columns)
{
    switch (columns) {
    case 1:
        return 0;
    case 2:
        return column == 1 || column == 2 ? column : 0;
    case 3:
        return column >= 1 && column <= 3 ? column + 2 : 0;
    default:
        return 0;
    }
}

void App::Trace(const std::string& text) const
{
    if (TestMode)
        MsgBox(text);
}

} // namespace advice
