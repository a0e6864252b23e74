// The preferences dialog: whether taggings are confirmed, whether a tag is sought in every scene, autosave
// with its kind and interval, and the automatic tagging of the cast. It shows the application's preferences
// as they stand, and Done stores them, writes the file and applies them; Cancel changes nothing.
#pragma once

#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/myRadioButton.h"

#include <string>
#include <string_view>

class CheckBox;
class EditField;
class myGroupBox;
class PushButton;

class PreferencesWindow : public Window {
public:
    // The members of the three radio-button arrays, by their index.
    class ConfirmPref : public myRadioButton {
    public:
        using myRadioButton::myRadioButton;
    };
    class SearchPref : public myRadioButton {
    public:
        using myRadioButton::myRadioButton;
    };
    class SavePref : public myRadioButton {
    public:
        using myRadioButton::myRadioButton;
    };

    PreferencesWindow();

    // Shows the window's one instance and returns once Done or Cancel has closed it.
    static void ShowModalDialog();

    void DonePB_Action();
    void AutoTagCharsCB_Action();
    void AutoTagInActionCB_Action();
    void CancelPB_Action() { Close(); }

    void DisplayPrefs();
    // False, nothing stored, when the screen does not validate.
    bool StorePrefs();
    // Brings the interval within 1 to 60 minutes in place; never refuses.
    bool ValidateScreen();

    template <typename T>
    T& Named(std::string_view name, int index = -1) const
    {
        if (T* control = Find<T>(name, index))
            return *control;
        throw RuntimeException("NilObjectException: the preferences window has no control " + std::string(name));
    }

protected:
    // Once every group box is made: the buttons find their groups, then the preferences show.
    void Open() override;

private:
    void CreateConfirmGroup();
    void CreateSearchGroup();
    void CreateAutosaveGroup();
    void CreateAutoTagGroup();
    void CreateButtons();
    // Chooses the member of the array with the index; member 0 for an index no member has.
    void Choose(std::string_view array, int index);
    // The index of the member recorded in the group box; 0 while none is.
    int ChosenIndex(std::string_view groupBox) const;
};
