/*
 * Runs the browser's page window: it reads the files of the current mode into the application's
 * documents and draws one page at a time into a picture behind the canvas. A pushed button leads
 * to ShowPage for another page, to EnterMode for another mode, or to the link targets for anything
 * outside the window. Drawing starts from a new picture and a parked set of buttons, then brings
 * out the buttons the page needs. The mode in App, mCurrentPage and mHistory steer all this, so
 * SetFile must follow a change of mode and come before OpenFiles.
 */
#include "advice/ui/DisplayWindow.h"

#include "advice/model/LinkType.h"
#include "advice/ui/App.h"
#include "advice/ui/BackButton.h"
#include "advice/ui/LinkButton.h"
#include "advice/ui/PageLayout.h"
#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>
#include <new>

namespace advice {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBackBarTop = 437;
constexpr int kBackBarLeft = 20;
// Back stands at the bar's right end; Exit stands at its left end, where no page's Back is, so that a second click
// on Back never ends the program.
constexpr int kBackLeft = 587;
constexpr int kExitLeft = kBackBarLeft;
constexpr int kColumnGap = 20;
constexpr int kNavigationFontSize = 10;
constexpr int kCanvasDepth = 16;
constexpr std::int32_t kFirstPage = 1;
constexpr std::int32_t kLifeStoryPageBase = 100;
constexpr std::int32_t kStyleBits = 2;
constexpr int kItalicBit = 1;
constexpr int kBoldBit = 2;
constexpr int kUnderlineBit = 4;
// Quitting from the keyboard: the control character that Ctrl+Q types.
constexpr char kQuitKey = 0x11;
const Color kWhite(255, 255, 255);

std::int32_t NumberOf(const std::string& text)
{
    return RBString::ToInteger(RBString::Val(text));
}

} // namespace

DisplayWindow::DisplayWindow()
{
    Layout();
    CreateControls();
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::Layout()
{
    SetTitle("Orvalis");
    SetFrame(Frame::Document);
    SetCloseBox(false);
    SetWidth(kWidth);
    SetHeight(kHeight);
    // Not resizable: the page is laid out for this size.
    SetMinimumSize(kWidth, kHeight);
    SetMaximumSize(kWidth, kHeight);
    SetBackColor(Color(0x5F, 0x5F, 0x5F));
}

void DisplayWindow::CreateControls()
{
    App& app = App::Current();
    // The canvas comes first because the controls below take it as their parent. Locked on all
    // four sides, it covers the whole window.
    mStext = &Add<Canvas>("Stext");
    mStext->SetBounds(0, 0, kWidth, kHeight);
    for (auto lock : {&Control::SetLockLeft, &Control::SetLockTop, &Control::SetLockRight, &Control::SetLockBottom})
        (mStext->*lock)(true);
    mStext->SetBackdrop(app.orv());

    auto label = [this](const char* name, const char* text, int left, int top, int width, int size) {
        auto& field = Add<StaticText>(name, text);
        field.SetBounds(left, top, width, 20);
        field.SetTextSize(size);
        field.SetParentControl(*mStext);
        return &field;
    };
    mTitleField = label("TitleField", "title", 77, 5, 494, 14);
    mTitleField->SetHeight(27);
    mTitleField->SetTextAlign(StaticText::Align::Center);
    mTitleField->SetTextColor(kWhite);
    mPageNumber = label("PageNumber", "", 536, 9, 100, 12);
    mPageNumber->SetTextAlign(StaticText::Align::Right);
    mPageNumber->SetTextColor(kWhite);
    mPageNumber->SetVisible(false);

    mNumberCB = &Add<CheckBox>("NumberCB", "numbers");
    mNumberCB->SetBounds(0, 9, 80, 20);
    mNumberCB->SetTextSize(12);
    mNumberCB->SetEnabled(false);
    mNumberCB->SetVisible(false);
    mNumberCB->SetParentControl(*mStext);

    // Index 0 is the designed button. The ones that carry a page's links are made in Init, from
    // index 1 on.
    auto& designedLink = AddMember<LinkButton>(LinkButton::kName, 0);
    designedLink.ApplyDesign(*mStext);
    designedLink.IsPushed = [this](TextButton& button) { LinkButton_IsPushed(button); };
    designedLink.init(0);

    auto& exit = Add<TextButton>("ExitPB");
    // Only a first place: InitLinkButtons sets the left and top again for each page drawn.
    exit.SetBounds(kBackLeft, 432, 49, 25);
    exit.SetParentControl(*mStext);
    exit.IsPushed = [this](TextButton& button) { ExitPB_IsPushed(button); };
    exit.init(0);

    // This button never enters mBackButtonArray. Its left edge marks where the history bar starts,
    // which ShowBackButtons reads.
    auto& designedBack = AddMember<BackButton>(BackButton::kName, 0);
    designedBack.ApplyDesign(*mStext);
    designedBack.IsPushed = [this](TextButton& button) { BackButton_IsPushed(button); };
    designedBack.init(0);

    mVersionField = label("VersionField", "", 340, 61, 73, 9);
}

TextButton& DisplayWindow::ExitPB() const
{
    // Dereferenced without a check, so CreateControls must have added the button under this very
    // name.
    return *Find<TextButton>("ExitPB");
}

void DisplayWindow::Open()
{
    App& app = App::Current();
    app.Trace("DisplayWindow Open");
    // The order matters: SetFile reads the mode, InitLinkButtons needs the buttons that Init
    // makes, and ShowPage needs the page number that OpenFiles sets. If the files cannot be read,
    // ShowPage still runs and DrawPage copes with having no document.
    app.mode = App::kStartMode;
    SetFile();
    Init();
    InitializeCanvas();
    InitLinkButtons();
    OpenFiles();
    ShowPage(RBString::Str(mCurrentPage));
}

// Returning true keeps the window open. A close by the user is turned into a quit of the whole
// application, and the close that comes with that quit is let through.
bool DisplayWindow::CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    // The quit closes this window itself, unless it was refused.
    App::Current().Quit();
    return true;
}

bool DisplayWindow::KeyDown(const std::string& key)
{
    if (key != std::string(1, kQuitKey))
        return false;
    App::Current().Quit();
    return true;
}

void DisplayWindow::SetFile()
{
    const App& app = App::Current();
    // A negative mode becomes a huge unsigned number, so the one comparison below catches it as
    // well as a mode that is too high. Both give empty names.
    const auto mode = static_cast<std::size_t>(app.mode);
    mXMLFileName = mode < App::kModeSlots ? app.ORVFileName[mode] : std::string();
    mGlossaryFileName = mode < App::kModeSlots ? app.GlossaryFileName[mode] : std::string();
}

void DisplayWindow::Init()
{
    App::Current().Trace("DisplayWindow Init");
    // The arrays are emptied first because other methods index them by slot; leftover entries
    // would shift the new buttons out of place.
    mHistory.clear();
    mLinkButtonArray.clear();
    mBackButtonArray.clear();
    for (int i = 0; i < kLinkButtons; ++i) {
        // Slot i of the array holds the control with index i + 1, since index 0 belongs to the
        // designed button.
        auto& link = AddMember<LinkButton>(LinkButton::kName, i + 1);
        link.ApplyDesign(*mStext);
        link.IsPushed = [this](TextButton& button) { LinkButton_IsPushed(button); };
        mLinkButtonArray.push_back(&link);
        if (i >= kBackButtons)
            continue;
        auto& back = AddMember<BackButton>(BackButton::kName, i + 1);
        back.ApplyDesign(*mStext);
        back.IsPushed = [this](TextButton& button) { BackButton_IsPushed(button); };
        back.SetFontSize(kNavigationFontSize);
        mBackButtonArray.push_back(&back);
    }
    mVersionField->SetText("V " + App::Current().LongVersion());
}

// Reads both files of the current mode into local objects and replaces the kept files and
// documents only when both were read. On failure the window therefore goes on with what it had.
bool DisplayWindow::OpenFiles()
{
    App& app = App::Current();
    app.Trace("DisplayWindow OpenFiles");
    obXMLToolkitGlobals::SetUseXMLFormatting(true);
    auto data = std::make_unique<obXMLFileClass>(mXMLFileName);
    auto glossary = std::make_unique<obXMLFileClass>(mGlossaryFileName);
    // A file that fails has told the user why: nothing more is said.
    for (obXMLFileClass* file : {data.get(), glossary.get()}) {
        if (file->Init())
            continue;
        // Only a missing data folder ends the program; after another failure the caller decides
        // how to go on.
        if (file->MustAbort())
            app.Quit(1);
        return false;
    }
    auto document = std::make_shared<Document>();
    auto glossaryDocument = std::make_shared<Document>();
    if (glossary->GetDocument(*glossaryDocument))
        data->GetDocument(*document);
    mXMLFile = std::move(data);
    mGlossaryFile = std::move(glossary);
    app.doc = std::move(document);
    app.glossary = std::move(glossaryDocument);
    // The start page is page 0 and the advice modes begin at page 1. The life story mode is left
    // out because ChooseStartPageLink has already chosen its page.
    if (app.mode == App::kStartMode)
        mCurrentPage = 0;
    else if (app.mode != App::kLifeStoryMode)
        mCurrentPage = kFirstPage;
    return true;
}

void DisplayWindow::ShowPage(const std::string& id)
{
    App::Current().Trace("DisplayWindow ShowPage");
    // The page is recorded before it is drawn, so the last history entry is the page on show, and
    // ShowBackButtons counts on that. The start mode and page 0 leave no entry.
    if (App::Current().mode != App::kStartMode && RBString::Val(id) > 0)
        mHistory.push_back(id);
    DrawPage(id);
}

void DisplayWindow::ChooseMode(std::int32_t mode)
{
    EnterMode(mode);
}

// Switches mode as a whole or not at all. The mode is set first because SetFile and OpenFiles read
// it; if the files fail, the mode and the file names go back to the previous ones.
bool DisplayWindow::EnterMode(std::int32_t mode)
{
    App& app = App::Current();
    const std::int32_t previous = app.mode;
    app.mode = mode;
    SetFile();
    if (!OpenFiles()) {
        app.mode = previous;
        SetFile();
        return false;
    }
    // Cleared only after success, and before ShowPage, so that the new mode's first page starts
    // the new history.
    mHistory.clear();
    ShowPage(RBString::Str(mCurrentPage));
    return true;
}

// Removes entries from the end up to and including the latest one equal to id. With 1, 4, 7 and id
// 4, only 1 remains. An id that is not there empties the history.
void DisplayWindow::ResetHistory(const std::string& id)
{
    while (!mHistory.empty()) {
        const bool found = mHistory.back() == id;
        mHistory.pop_back();
        if (found)
            return;
    }
}

void DisplayWindow::LinkButton_IsPushed(TextButton& button)
{
    // On the start page a button's page text is a choice of mode; in the other modes it is a page
    // id.
    if (App::Current().mode == App::kStartMode)
        ChooseStartPageLink(button.GetPage());
    else
        FollowLink(button);
}

void DisplayWindow::ChooseStartPageLink(std::string value)
{
    const double number = RBString::Val(value);
    // Values from 100 up carry a life story page: "103" opens that mode at page 3. The page is set
    // before EnterMode because OpenFiles keeps it for this mode, and it is put back if the mode
    // cannot be entered.
    if (number >= kLifeStoryPageBase) {
        const std::int32_t shown = mCurrentPage;
        mCurrentPage = RBString::ToInteger(number - kLifeStoryPageBase);
        if (!EnterMode(App::kLifeStoryMode))
            mCurrentPage = shown;
        return;
    }
    // Only the advice modes have files; other values lead nowhere.
    const std::int32_t mode = RBString::ToInteger(number);
    if (mode >= App::kStartMode && mode <= App::kLifeStoryMode)
        ChooseMode(mode);
}

// The link's type decides where it leads. Only a page link changes this window and its history.
// The targets are used unchecked, so SetLinkTargets must have been called before; App::Open does
// so before showing the window.
void DisplayWindow::FollowLink(const TextButton& button)
{
    const std::int32_t mode = App::Current().mode;
    // Copied: drawing the next page may give the button another link.
    const std::string page = button.GetPage();
    switch (button.GetLinkType()) {
    case kFileLink:
        // File links go out as PDF in mode 4 and as documents in the other modes.
        if (mode == 4)
            mLinkTargets->ShowPDF(button.GetFilename());
        else
            mLinkTargets->ShowDocument(button.GetFilename());
        break;
    case kPageLink:
        // In mode 1, page "0" stands for the note window and is not looked up as a page.
        if (mode == 1 && page == "0")
            mLinkTargets->ShowFreeAssociation();
        else
            ShowPage(page);
        break;
    case kGlossaryLink:
        mLinkTargets->ShowGlossaryPage(page);
        break;
    default:
        break;
    }
}

// One button with two roles, matching the text that InitLinkButtons gives it: it quits from the
// start page and returns there from any other mode.
void DisplayWindow::ExitPB_IsPushed(TextButton& /*button*/)
{
    if (App::Current().mode == App::kStartMode)
        App::Current().Quit();
    else
        ChooseMode(App::kStartMode);
}

void DisplayWindow::BackButton_IsPushed(TextButton& button)
{
    const std::string page = button.GetPage();
    // The page is taken out of the history first because ShowPage adds it again. Going back to 4
    // from 1, 4, 7 leaves 1, 4, without a second 4.
    ResetHistory(page);
    ShowPage(page);
}

// Draws without touching the history. The canvas and buttons are reset before the page is looked
// up, so an unknown page or a missing document shows the bare backdrop with an empty title, and
// nothing of the page before.
void DisplayWindow::DrawPage(const std::string& pageID)
{
    App& app = App::Current();
    app.Trace("DisplayWindow DrawPage");
    mCurrentPage = NumberOf(pageID);
    InitializeCanvas();
    InitLinkButtons();
    const Document::PageRef page = app.doc ? app.doc->GetPage(mCurrentPage) : nullptr;
    mTitleField->SetText(page ? page->GetTitle() : std::string());
    mPageNumber->SetText(pageID);
    if (page) {
        app.Trace("DisplayWindow DrawPage have page and links");
        // The margins depend on this page's number of columns, so they are set before the layout
        // draws.
        SetMargins(page->GetColumns());
        PageLayout(*this, *page, pageID).Draw();
    }
    mStext->Refresh();
    ShowBackButtons();
}

// Entry 0 spans the whole page and entries from 1 are the columns. At width 640, two columns are
// (640 - 60 - 20) / 2 = 280 wide, at 30 to 310 and 330 to 610; three are 180 wide. A column count
// out of range sets entry 0 alone.
void DisplayWindow::SetMargins(std::int32_t columns)
{
    const std::int32_t width = mStext->Width();
    mLeftMargin[0] = 30;
    mRightMargin[0] = width - mLeftMargin[0];
    if (columns < 1 || columns > kMostColumns)
        return;
    const std::int32_t columnWidth = (width - 2 * mLeftMargin[0] - (columns - 1) * kColumnGap) / columns;
    for (std::int32_t c = 1; c <= columns; ++c) {
        mLeftMargin[c] = c == 1 ? mLeftMargin[0] : mRightMargin[c - 1] + kColumnGap;
        mRightMargin[c] = mLeftMargin[c] + columnWidth;
    }
}

// The style less 2 is a set of bits: 3 is italic, 4 bold, 5 both, 6 underlined and 9 all three.
// Anything outside 3 to 9 is plain. All three settings are written each time, so no style carries
// over from the link before.
void DisplayWindow::SetLinkStyle(std::int32_t style)
{
    const std::int32_t bits = style - kStyleBits;
    const bool styled = bits >= 1 && bits <= 7;
    mG->SetItalic(styled && (bits & kItalicBit));
    mG->SetBold(styled && (bits & kBoldBit));
    mG->SetUnderline(styled && (bits & kUnderlineBit));
}

std::shared_ptr<Picture> DisplayWindow::Backdrop(std::int32_t mode) const
{
    App& app = App::Current();
    switch (mode) {
    case 0:
        return app.orv();
    case 1:
        return app.board();
    case 2:
        return app.stage();
    case 3:
        return app.tv();
    case 4:
    case 5:
        return app.Black();
    default:
        // InitializeCanvas then draws no backdrop and goes on with the new picture as it is.
        return nullptr;
    }
}

void DisplayWindow::InitializeCanvas()
{
    App& app = App::Current();
    app.Trace("DisplayWindow InitializeCanvas");
    try {
        // A new picture for each drawing, so nothing of the last page shows through. If memory
        // runs out, the assignment never happens, and the earlier picture and mG stay as they
        // were.
        mCanvasPicture = std::make_shared<Picture>(mStext->Width(), mStext->Height(), kCanvasDepth);
    } catch (const std::bad_alloc&) {
        MsgBox("out of memory, initialize cavas");
        return;
    }
    mStext->SetBackdrop(mCanvasPicture);
    if (const std::shared_ptr<Picture> backdrop = Backdrop(app.mode))
        mCanvasPicture->Graphics().DrawPicture(*backdrop, 0, 0);
    // Modes from 3 up leave the title at the height it last had.
    if (app.mode == 0 || app.mode == 2)
        mTitleField->SetTop(4);
    else if (app.mode == 1)
        mTitleField->SetTop(14);
    // mG points into the picture just made, so it must be taken again whenever mCanvasPicture is
    // replaced. The colour, font and size belong to that drawing surface and are set anew with it.
    mG = &mCanvasPicture->Graphics();
    mG->SetForeColor(kWhite);
    mG->SetTextFont(mFont);
    mG->SetTextSize(app.fontsize);
}

// Puts the buttons back to their state before a page is drawn: links and history buttons parked,
// and the exit button shown with the text and place for the mode. It also returns mTopMargin to
// the top of the page.
void DisplayWindow::InitLinkButtons()
{
    App& app = App::Current();
    app.Trace("DisplayWindow InitLinkButtons");
    TextButton& exit = ExitPB();
    exit.init(0);
    ParkLinkButtons();
    exit.SetLinkType(kNavigationButton);
    exit.SetFontSize(kNavigationFontSize);
    const bool start = app.mode == App::kStartMode;
    exit.SetText(start ? "Exit" : "Back");
    exit.SetLeft(start ? kExitLeft : kBackLeft);
    exit.SetEnabled(true);
    exit.Show();
    exit.SetTop(kBackBarTop);
    Find<BackButton>(BackButton::kName, 0)->SetLeft(kBackBarLeft);
    mTopMargin = kTopMargin;
}

// Buttons are reused from page to page, never deleted. Each is reset, hidden, disabled and moved
// aside, so one that the next page does not use cannot be seen or pushed. Links lose their text
// and shrink to one pixel; history buttons keep their size.
void DisplayWindow::ParkLinkButtons()
{
    const int parked = Left() + Width();
    for (int i = 0; i < kLinkButtons; ++i) {
        LinkButton& link = *mLinkButtonArray[i];
        link.init(i);
        link.SetText("");
        link.SetFontSize(App::Current().fontsize);
        link.SetVisible(false);
        link.SetEnabled(false);
        link.SetBounds(parked + 10 * i, 10 + i, 1, 1);
        if (i >= kBackButtons)
            continue;
        BackButton& back = *mBackButtonArray[i];
        back.init(i);
        back.SetVisible(false);
        back.SetEnabled(false);
        back.SetFontSize(kNavigationFontSize);
        back.SetBounds(parked + 10 * i, kBackBarTop, back.Width(), back.Height());
    }
}

void DisplayWindow::ShowBackButtons()
{
    if (mCurrentPage == kFirstPage || App::Current().mode == App::kStartMode || mHistory.empty())
        return;
    int x = Find<BackButton>(BackButton::kName, 0)->Left();
    // The last entry is the page on show, so the bar ends with the one before it.
    const int last = static_cast<int>(mHistory.size()) - 2;
    ShowBackButton(0, x, mHistory[0], TitleOf(mHistory[0]) + " ");
    // A long history shows its first page and the last two before the current one. When eight
    // entries are shortened, last is 6 and the bar holds entries 0, 5 and 6, with "..." in front
    // of entry 5. Slots are counted separately from entries, so the buttons used stay consecutive.
    const bool shortened = last >= kBarButtons;
    std::string prefix = shortened ? "..." : "";
    int slot = 1;
    for (int i = shortened ? last - 1 : 1; i <= last; ++i) {
        ShowBackButton(slot++, x, mHistory[i], prefix + "> " + TitleOf(mHistory[i]) + " ");
        // The dots mark the gap once, so only the first button after it carries them.
        prefix.clear();
    }
}

// Brings one parked button into the bar at x and moves x on by its width, so the next button
// starts where this one ends. The page id stored here is what BackButton_IsPushed reads.
void DisplayWindow::ShowBackButton(int slot, int& x, const std::string& pageID, const std::string& label)
{
    BackButton& back = *mBackButtonArray[slot];
    back.SetLeft(x);
    back.SetEnabled(true);
    back.SetLinkType(kNavigationButton);
    back.SetPage(pageID);
    back.SetText(label);
    back.Show();
    x += back.Width();
}

// An id without a page, or no open document, gives an empty title, so the history button still
// appears.
std::string DisplayWindow::TitleOf(const std::string& pageID) const
{
    const Document::PageRef page = App::Current().doc ? App::Current().doc->GetPage(NumberOf(pageID)) : nullptr;
    return page ? page->GetTitle() : std::string();
}

} // namespace advice
