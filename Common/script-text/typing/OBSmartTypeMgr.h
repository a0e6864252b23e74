// Smart type as the keys and element changes of a script see it: what it is offered and whether it took it. The
// application installs its manager; while none is installed smart type stays idle, takes no key and shows nothing.
#pragma once

#include "Common/script-text/typing/OBSmartTypePrefs.h"

#include <cstdint>
#include <string>
#include <vector>

class OBGraphics;
class OBKeyEvent;
class OBSPText;
class OBTextKeyEvent;

class OBSmartTypeMgr {
public:
    // The installed manager, else the idle one.
    static OBSmartTypeMgr& Get();
    // Null goes back to the idle manager; the caller keeps ownership.
    static void Install(OBSmartTypeMgr* manager);

    virtual ~OBSmartTypeMgr() = default;

    // Each true when smart type consumed the key.
    virtual bool HandleKey(OBTextKeyEvent&) { return false; }
    virtual bool HandleIdleKey(OBTextKeyEvent&) { return false; }
    // 0 while idle, else a completion or the element chooser is shown.
    virtual std::int32_t GetState() const { return 0; }
    // Whether Return in an empty paragraph opens the element chooser.
    virtual bool ChoosesElementInEmptyParagraph() const { return false; }
    // A navigation key for the shown completion or chooser; false leaves it to the text.
    virtual bool HandleWindowKey(const OBKeyEvent&) { return true; }
    virtual void EndSession(bool /*accept*/) {}
    // Drops the shown completion or chooser without applying it.
    virtual void Cancel() {}
    // Hides what is shown and ends the current session.
    virtual void Reset() {}
    // Makes the session of the element type current.
    virtual void SelectSession(OBSPText&, std::int32_t /*elementType*/) {}
    // After an element was applied at the selection; an empty character cue may be offered names.
    virtual void AfterElementChange(OBSPText&) {}

    // A key that reached the text, before and after the text applied it; true when smart type consumed it.
    virtual bool HandleTextKey(const OBKeyEvent&, OBSPText&) { return false; }
    virtual void AfterTextKey(const OBKeyEvent&, OBSPText&) {}
    // A click in the text, in a paragraph of the element type.
    virtual void MouseDown(OBSPText&, std::int32_t /*elementType*/) {}
    // The row chosen in the window is applied.
    virtual void AcceptSelection() {}
    // What Tab and Return now complete in a cue or a heading; empty elsewhere.
    virtual std::string GetPartTitle(OBSPText&, std::int32_t /*elementType*/) { return {}; }
    // Draws the rest of the suggestion after the part being typed, never into the text.
    virtual void DrawSuggestion(OBSPText&, OBGraphics&) {}
    // Smart type lets go of a text that is going away, and of what it showed for it.
    virtual void TextDeleted(OBSPText&) {}
    // Once at start-up, before the first use.
    virtual void Initialize() { LoadPreferences(); }

    // The options are shared by every manager; the smart type sheet edits them in place.
    static OBSmartTypePrefs& Prefs();
    void LoadPreferences() { Prefs().Load(); }
    void SavePreferences() const { Prefs().Save(); }

    // The lists belong to the script: these change the text's own lists (kinds 1 to 6, as OBSmartTypeLists).
    void LearnParagraph(const std::string& paragraph, OBSPText& text, std::int32_t elementType);
    void RebuildList(OBSPText& text, std::int32_t kind);
    void SetList(OBSPText& text, const std::vector<std::string>& names, std::int32_t kind);
    bool IsKnownCharacter(const OBSPText& text, const std::string& cue) const;
    // So that the names of the script are not taken for misspellings.
    void AddSmartTypeWordsToSpelling(const OBSPText& text, const std::vector<std::string>& speakers) const;
};
