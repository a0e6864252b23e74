// The spelling panel's window "Spelling": a floating window with the check, options and user dictionary tabs, whose
// controls follow the controller's values both ways; the buttons run its actions. Its close box hides it; while it
// is in front, menu commands go through a palette's commander.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "carbon-wrappers/OMCWindow.h"

#include <map>
#include <string>
#include <vector>

class OMSpellingController;

class OMSpellingWindow : public OMCWindow {
public:
    // Control identifiers of the layout.
    enum : SInt32 {
        kTabsID = 1, kCheckPaneID = 10, kProblemLabelID, kErrorWordID, kChangeToID, kGuessesID, kStartSkipID,
        kSkipAllID, kLearnID, kReplaceID, kReplaceAllID,
        kOptionsPaneID = 30, kCheckCapID, kCheckRepeatID, kAutoCheckID, kLanguageID,
        kUserDictionaryPaneID = 40, kWordsID, kWordFieldID, kNewWordID
    };
    static constexpr UInt32 kStartSkip = FourCC("StSk");
    static constexpr UInt32 kSkipAll = FourCC("SkAl");
    static constexpr UInt32 kLearn = FourCC("Lern");
    static constexpr UInt32 kReplace = FourCC("Repl");
    static constexpr UInt32 kReplaceAll = FourCC("RplA");
    static constexpr UInt32 kNewWord = FourCC("NWrd");
    // Return in the replacement field: Replace while a problem shows, else Start.
    static constexpr UInt32 kDefault = FourCC("Dflt");
    static constexpr UInt32 kWordEdited = FourCC("WEnd");
    // The tabs' identifiers, in order.
    static const std::vector<std::string> kTabs;

    // Not owned. Throws OBException when the window is missing from the program's layouts.
    explicit OMSpellingWindow(OMSpellingController& controller);
    ~OMSpellingWindow() override;

    void Show() override;
    void Close() override { Hide(); }
    void Activated() override;
    // The user dictionary is kept when the panel stops taking the keys.
    void Deactivated() override;
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

private:
    static UInt32 ChangeCommand(SInt32 id) { return FourCC("SC\0\0") + static_cast<UInt32>(id); }

    void Bind();
    void Observe(const std::string& key, void (OMSpellingWindow::*show)());
    void ControlChanged(SInt32 id);
    void NewWord();
    void ShowTab(int tab);
    void ShowProblem();
    void ShowReplacement();
    void ShowGuesses();
    void ShowEnabling();
    void ShowOptions();
    void ShowLanguages();
    void ShowUserDictionary();

    void SetItems(SInt32 id, const std::vector<std::string>& items);
    void SetText(SInt32 id, const std::string& text);
    void SetLabel(SInt32 id, const std::string& text);
    std::string GetText(SInt32 id) const;
    void SetEnabled(SInt32 id, bool enabled);
    // From 0; -1 for none.
    int SelectedRow(SInt32 id) const;

    OMSpellingController& mController;
    OMFloatingPaletteCommander mCommander;
    std::vector<int> mTokens;
    std::map<SInt32, std::vector<std::string>> mShownItems;
    int mTab = 0;
};
