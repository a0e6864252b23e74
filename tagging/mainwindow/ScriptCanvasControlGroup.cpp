/*
 * Joins the script canvas to its scroll bar and to the current selection. A scene arrives through
 * Clear and AddParagraph, and ShowPage then lays it out from the top and sets the bar's range from
 * the column's height. ReDrawPage repeats the layout at the bar's present value, as after a
 * resize. InitializeScriptFields must run before the first scene is shown, as it gives the canvas
 * its field factory and starts observing the selection.
 */
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"

#include "tagging/mainwindow/CanvasScroller.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvas.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/shell/App.h"

namespace {

constexpr const char* kScriptFieldSet = "SEF";
constexpr int kScriptBarWidth = 15;
constexpr int kFieldTemplateTextSize = 12;

void SetUpScrollBar(CanvasScroller& bar)
{
    bar.SetBounds(630, 0, kScriptBarWidth, 472);
    bar.SetEnabled(false);
    bar.SetMinimum(0);
    bar.SetMaximum(100);
    bar.SetValue(0);
    bar.SetLineStep(1);
    bar.SetPageStep(20);
}

void SetUpTemplate(ScriptEditField& field)
{
    field.SetBounds(117, 387, 80, 22);
    field.SetBorder(false);
    field.SetTextColor(Color(0, 0, 0));
    field.SetBackColor(Color(255, 255, 255));
    field.SetTextFont("System");
    field.SetTextSize(kFieldTemplateTextSize);
}

} // namespace

ScriptCanvasControlGroup::ScriptCanvasControlGroup()
{
    SetBounds(0, 0, 651, 485);
    Add<ScriptCanvas>("MyScriptCanvas").SetBounds(71, 44, 173, 218);
    SetUpScrollBar(Add<CanvasScroller>("ScrollBar"));
    SetUpTemplate(AddMember<ScriptEditField>(kScriptFieldSet, 0));
    MouseWheel = [this](int, int, int, int deltaY) {
        MouseWheelScroll(deltaY);
        return false;
    };
    // Comes last because it looks the canvas and the bar up by name, so both must have been added.
    Init();
}

ScriptCanvasControlGroup::~ScriptCanvasControlGroup()
{
    // The application may be gone or of another kind, hence the checked cast. Only this pane's own
    // registration is withdrawn; an observer set later stays.
    if (auto* app = dynamic_cast<App*>(RBApplication::Current());
        app && app->CurrentSelection().Observer() == this)
        app->CurrentSelection().SetObserver(nullptr);
}

ScriptCanvas& ScriptCanvasControlGroup::MyScriptCanvas() const
{
    return *Find<ScriptCanvas>("MyScriptCanvas");
}

CanvasScroller& ScriptCanvasControlGroup::ScrollBar() const
{
    return *Find<CanvasScroller>("ScrollBar");
}

void ScriptCanvasControlGroup::Init()
{
    MyCanvas = &MyScriptCanvas();
    MyCanvas->SetupCanvas();
    ScrollBar().MyCanvas = MyCanvas;
}

void ScriptCanvasControlGroup::ResizeMe()
{
    const MainWindow& window = MainWindow::Of(*this);
    const auto& scenes = window.Named<SceneListBox>("SceneHeadingLB");
    SetWidth(scenes.Width());
    // In a window 600 high with the list at 10 and 150 high, the height is 436 and the top 162, so
    // the pane ends at 598.
    SetHeight(window.Height() - (scenes.Top() + scenes.Height() + 4));
    SetTop(scenes.Top() + scenes.Height() + 2);
    SetLeft(scenes.Left());
    CanvasScroller& bar = ScrollBar();
    // The width is set first because the canvas subtracts it from the pane's width; the bar's
    // place follows once the canvas has its bounds.
    bar.SetWidth(kScriptBarWidth);
    MyCanvas->ResizeMe();
    bar.SetBounds(Width() - bar.Width() - 1, 0, bar.Width(), Height());
    ReDrawPage();
}

void ScriptCanvasControlGroup::InitializeScriptFields()
{
    MyCanvas->InitializeScriptFields([this]() -> ScriptEditField& { return NewScriptField(); });
    // The template is not one of the canvas's fields: field 0 is the first one the factory makes.
    Find<ScriptEditField>(kScriptFieldSet, 0)->SetVisible(false);
    App::Current().CurrentSelection().SetObserver(this);
}

void ScriptCanvasControlGroup::DrawPage(int page, int offset, bool hideAll)
{
    static_cast<void>(MyCanvas->DrawPage(page, offset, hideAll));
}

void ScriptCanvasControlGroup::ReDrawPage()
{
    CanvasScroller& bar = ScrollBar();
    // Read once before drawing, so that the layout and the bar end on the same offset.
    const int value = bar.Value();
    DrawPage(0, value, false);
    if (bar.Enabled())
        bar.SetValue(value);
}

void ScriptCanvasControlGroup::ShowPage()
{
    CanvasScroller& bar = ScrollBar();
    // The bar goes back to zero before the column is laid out at offset 0, so that the two agree.
    bar.SetToZero();
    const int height = MyCanvas->DrawPage(0, 0, true);
    // A column that fits needs no scrolling. The disabled bar also stops MouseWheelScroll and
    // keeps ReDrawPage from setting a value.
    if (MyCanvas->Height() >= height) {
        bar.SetEnabled(false);
        return;
    }
    bar.SetEnabled(true);
    // Setting the range must not move the fields just laid out.
    bar.DoNotScroll = true;
    bar.SetMinimum(0);
    bar.SetLineStep(kLineStep);
    // A column of 900 in a canvas 500 high at top 0 gives a maximum of 400, where the column's end
    // meets the canvas's lower edge.
    bar.SetMaximum(height - (MyCanvas->Height() - MyCanvas->Top()));
    bar.SetValue(0);
    bar.DoNotScroll = false;
}

void ScriptCanvasControlGroup::MouseWheelScroll(int delta)
{
    CanvasScroller& bar = ScrollBar();
    // A delta of 3 moves the value by 30 and one of -3 moves it back.
    if (bar.Enabled())
        bar.SetValue(bar.Value() + kWheelStep * delta);
}

void ScriptCanvasControlGroup::AddParagraph(const ScriptParagraph& paragraph, std::string_view shownText)
{
    MyCanvas->AddParagraph(paragraph, shownText);
}

void ScriptCanvasControlGroup::Clear()
{
    MyCanvas->Clear();
}

void ScriptCanvasControlGroup::ClearLastSelection(std::int32_t whichField)
{
    MyCanvas->ClearLastSelection(whichField);
}

void ScriptCanvasControlGroup::SetSelection(std::int32_t whichField)
{
    MyCanvas->SetSelection(whichField);
}

ScriptEditField& ScriptCanvasControlGroup::NewScriptField()
{
    return NewMember<ScriptEditField>(kScriptFieldSet);
}
