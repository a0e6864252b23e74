/*
 * Builds a fixed-size modal dialog whose controls act as a working copy of the application's
 * preferences. Opening it fills the controls from those preferences, and nothing flows back until
 * Done runs StorePrefs, which validates, stores, writes the file and then has the main window
 * apply the result. Cancel only closes. Radio choices are set through the button arrays but read
 * back from the group boxes, so each button must have found its group before the preferences are
 * displayed.
 */
#include "tagging/mainwindow/PreferencesWindow.h"

#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/myGroupBox.h"
#include "tagging/shell/App.h"
#include "tagging/shell/MainWindowCommands.h"

#include <cstdio>

namespace {

constexpr int kPreferencesWidth = 617;
constexpr int kPreferencesHeight = 300;
constexpr int kButtonTextSize = 10;
constexpr int kIntervalTextSize = 10;
constexpr double kMillisecondsAMinute = 60000.0;
// ValidateScreen writes these two limits into the field as the literal texts "1" and "60", so a
// change here must be made there too.
constexpr double kLeastMinutes = 1.0;
constexpr double kMostMinutes = 60.0;

// Returns the control it was given, so that creating, placing and configuring can be chained in
// one expression.
template <typename T>
T& Laid(T& control, int left, int top, int width, int height)
{
    control.SetBounds(left, top, width, height);
    control.SetTextFont("System");
    return control;
}

// The position is in the same coordinates as the group's own, not relative to it: the confirmation
// group starts at left 20 and its buttons at 30.
template <typename T>
T& LaidIn(T& control, Control& group, int left, int top, int width, int height)
{
    Laid(control, left, top, width, height).SetParentControl(group);
    return control;
}

// A plain decimal: 60000 shows "1", 90000 "1.5".
std::string Minutes(std::int32_t milliseconds)
{
    char minutes[32];
    // %.7g drops trailing zeros, which keeps whole minutes free of a decimal point.
    std::snprintf(minutes, sizeof minutes, "%.7g", milliseconds / kMillisecondsAMinute);
    return minutes;
}

// Only 1 counts as on; 0 and every other stored number show as unchecked.
bool Checked(std::int32_t flag)
{
    return flag == 1;
}

} // namespace

PreferencesWindow::PreferencesWindow()
{
    SetTitle("Preferences");
    SetWidth(kPreferencesWidth);
    SetHeight(kPreferencesHeight);
    SetFrame(Frame::MovableModal);
    SetCloseBox(false);
    // Equal minimum and maximum sizes keep the window at the one size its fixed control positions
    // are laid out for.
    SetMinimumSize(kPreferencesWidth, kPreferencesHeight);
    SetMaximumSize(kPreferencesWidth, kPreferencesHeight);
    CreateConfirmGroup();
    CreateSearchGroup();
    CreateAutosaveGroup();
    CreateAutoTagGroup();
    CreateButtons();
}

void PreferencesWindow::ShowModalDialog()
{
    Window::Instance<PreferencesWindow>().ShowModal();
}

void PreferencesWindow::CreateConfirmGroup()
{
    auto& group = Laid(Add<myGroupBox>("ConfirmPrefGB", "Confirmation"), 20, 124, 281, 110);
    // The number is the value stored as the preference, not the place on screen: member 0 sits
    // above at 151, member 1 below at 188.
    LaidIn(AddMember<ConfirmPref>("ConfirmPref", 1, "Always confirm tagging elements."), group, 30, 188, 263, 25);
    LaidIn(AddMember<ConfirmPref>("ConfirmPref", 0, "Do not confirm tagging each element."), group, 30, 151, 263, 25);
}

void PreferencesWindow::CreateSearchGroup()
{
    auto& group = Laid(Add<myGroupBox>("SearchPrefGB", "Tagging Elements"), 316, 14, 281, 98);
    LaidIn(AddMember<SearchPref>("SearchPref", 0, "Apply to current scene only."), group, 326, 36, 213, 25);
    LaidIn(AddMember<SearchPref>("SearchPref", 1, "Apply to all scenes."), group, 326, 69, 263, 25);
}

void PreferencesWindow::CreateAutosaveGroup()
{
    auto& group = Laid(Add<myGroupBox>("AutosaveGB", "Autosave"), 316, 124, 281, 110);
    LaidIn(Add<CheckBox>("AutosaveCB", "Autosave"), group, 326, 147, 80, 29);
    LaidIn(AddMember<SavePref>("SavePref", 0, "On scene change."), group, 332, 178, 129, 25);
    // This caption runs on through the interval field and the "minutes." text to its right, so the
    // three must stay in one row.
    LaidIn(AddMember<SavePref>("SavePref", 1, "Every "), group, 332, 203, 55, 25);
    auto& interval = LaidIn(Add<EditField>("AutosaveIntervalField"), group, 388, 204, 53, 22);
    interval.SetTextSize(kIntervalTextSize);
    interval.SetBorder(true);
    LaidIn(Add<StaticText>("StaticText1", "minutes."), group, 449, 205, 100, 20);
}

void PreferencesWindow::CreateAutoTagGroup()
{
    // A plain GroupBox is enough here: check boxes are independent, so no chosen button has to be
    // recorded as in the other three groups.
    auto& group = Laid(Add<GroupBox>("AutoTagPrefGB", "Auto Tag on Import"), 20, 14, 281, 98);
    LaidIn(Add<CheckBox>("AutoTagCharsCB", "Auto Tag Characters."), group, 30, 41, 241, 20).Action = [this] {
        AutoTagCharsCB_Action();
    };
    // Indented below the check box it depends on; the two actions keep this one from staying on
    // without the other.
    LaidIn(Add<CheckBox>("AutoTagInActionCB", "Auto Tag Characters in Action."), group, 48, 74, 204, 20).Action =
        [this] { AutoTagInActionCB_Action(); };
}

void PreferencesWindow::CreateButtons()
{
    auto& done = Laid(Add<PushButton>("DonePB", "Done"), 528, 260, 69, 20);
    done.SetTextSize(kButtonTextSize);
    done.SetDefault(true);
    done.Action = [this] { DonePB_Action(); };
    auto& cancel = Laid(Add<PushButton>("CancelPB", "Cancel"), 426, 260, 80, 20);
    cancel.SetTextSize(kButtonTextSize);
    cancel.Action = [this] { CancelPB_Action(); };
}

void PreferencesWindow::Open()
{
    // These are the array names given to AddMember; a new radio array has to be listed here as
    // well for its buttons to be opened.
    for (const char* array : {"ConfirmPref", "SearchPref", "SavePref"})
        for (Control* member : Members(array))
            if (auto* button = dynamic_cast<myRadioButton*>(member))
                button->Event_Open();
    DisplayPrefs();
}

void PreferencesWindow::DonePB_Action()
{
    // The window stays open when storing is refused, so the user's entries are kept.
    if (StorePrefs())
        Close();
}

void PreferencesWindow::AutoTagCharsCB_Action()
{
    // Tagging characters in action requires tagging characters at all, so switching the latter off
    // takes the former with it. Switching it on leaves the other box alone.
    if (!Named<CheckBox>("AutoTagCharsCB").Value())
        Named<CheckBox>("AutoTagInActionCB").SetValue(false);
}

void PreferencesWindow::AutoTagInActionCB_Action()
{
    // The same rule from the other side: switching this on brings character tagging with it, while
    // switching it off changes nothing else.
    if (Named<CheckBox>("AutoTagInActionCB").Value())
        Named<CheckBox>("AutoTagCharsCB").SetValue(true);
}

// The preferences as the application holds them: reading the file again would lose the main window's
// geometry stored since.
void PreferencesWindow::DisplayPrefs()
{
    const PreferenceClass& prefs = App::Current().Prefs();
    Choose("ConfirmPref", prefs.ConfirmPref);
    Choose("SearchPref", prefs.SearchPref);
    Named<CheckBox>("AutosaveCB").SetValue(Checked(prefs.Autosave));
    Choose("SavePref", prefs.AutosaveType);
    Named<EditField>("AutosaveIntervalField").SetText(Minutes(prefs.AutosaveInterval));
    Named<CheckBox>("AutoTagCharsCB").SetValue(Checked(prefs.AutoTagChars));
    Named<CheckBox>("AutoTagInActionCB").SetValue(Checked(prefs.AutoTagInAction));
}

bool PreferencesWindow::StorePrefs()
{
    // Validation comes before the first assignment, because it may rewrite the interval text that
    // is converted below.
    if (!ValidateScreen())
        return false;
    App& app = App::Current();
    // A reference to the application's own preferences, so each assignment takes effect there at
    // once, before the file is written.
    PreferenceClass& prefs = app.Prefs();
    prefs.SearchPref = ChosenIndex("SearchPrefGB");
    prefs.ConfirmPref = ChosenIndex("ConfirmPrefGB");
    // The kind is stored even when autosave is off, so the choice is still there when it is
    // switched on again.
    prefs.AutosaveType = ChosenIndex("AutosaveGB");
    prefs.Autosave = App::BoolToInt(Named<CheckBox>("AutosaveCB").Value());
    // The reverse of Minutes: "1.5" is stored as 90000 milliseconds. The multiplication comes
    // before the conversion to an integer, which keeps the fraction of a minute.
    prefs.AutosaveInterval =
        RBString::ToInteger(RBString::Val(Named<EditField>("AutosaveIntervalField").Text()) * kMillisecondsAMinute);
    prefs.AutoTagChars = App::BoolToInt(Named<CheckBox>("AutoTagCharsCB").Value());
    prefs.AutoTagInAction = App::BoolToInt(Named<CheckBox>("AutoTagInActionCB").Value());
    // A file that cannot be written is tried again at quitting; the values hold until then.
    static_cast<void>(app.WritePreferences());
    // Comes after all assignments, so the main window finds the complete new set.
    app.MainWindow().PreferencesTrigger();
    return true;
}

bool PreferencesWindow::ValidateScreen()
{
    auto& interval = Named<EditField>("AutosaveIntervalField");
    // Corrects the text itself, so the user's field and the stored value agree: 75 becomes 60, 0.5
    // becomes 1, and 1.5 stays.
    if (RBString::Val(interval.Text()) > kMostMinutes)
        interval.SetText("60");
    if (RBString::Val(interval.Text()) < kLeastMinutes)
        interval.SetText("1");
    return true;
}

void PreferencesWindow::Choose(std::string_view array, int index)
{
    // For example, a stored index of 7 selects member 0. If the array lacks even that member,
    // Named throws.
    auto* member = Find<myRadioButton>(array, index);
    (member ? *member : Named<myRadioButton>(array, 0)).SetValue(true);
}

int PreferencesWindow::ChosenIndex(std::string_view groupBox) const
{
    // The fallback matches the one in Choose, so a group without a recorded choice stores the same
    // value that an unknown index displays.
    const myRadioButton* chosen = Named<myGroupBox>(groupBox).whichButton;
    return chosen ? chosen->Index() : 0;
}
