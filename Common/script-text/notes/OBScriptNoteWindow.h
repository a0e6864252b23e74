// The window in which the text of a script note or an omitted scene is edited: it edits a copy of the object's text
// and writes the copy and its own frame back into the object when asked and when it closes.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

#include <memory>

class OBAutoSpellChecker;
class OBEmbeddedTextRef;
class OBScriptNoteMgr;
class OBTxeText;

class OBScriptNoteWindow {
public:
    static constexpr int kDefaultWidth = 300;
    static constexpr int kDefaultHeight = 200;
    // How far right of the object the window opens when it has no usable stored frame.
    static constexpr int kDefaultOffset = 20;

    OBScriptNoteWindow();
    OBScriptNoteWindow(const OBScriptNoteWindow&) = delete;
    OBScriptNoteWindow& operator=(const OBScriptNoteWindow&) = delete;
    virtual ~OBScriptNoteWindow();

    // Shows the object's text at its stored frame when that is usable and clear of the palettes, else beside the
    // anchor; an empty text takes the application's default font.
    virtual void Open(OBScriptNoteMgr& manager, OBTxeText& text, std::unique_ptr<OBEmbeddedTextRef> object,
                      const OBGenericRect<int>& anchor);
    // Copies the edited text and the window's frame into the object and the object into the script; the window
    // stays open.
    void StoreBack();

    // The copy being edited.
    OBTxeText& GetText() { return *mNoteText; }
    // The script's text; null before Open.
    OBTxeText* GetScriptText() const { return mScriptText; }
    // Null before Open.
    const OBEmbeddedTextRef* GetObject() const { return mNote.get(); }

protected:
    virtual void ShowWindow() = 0;
    virtual OBGenericRect<int> GetWindowRect() const = 0;
    virtual void SetWindowRect(const OBGenericRect<int>& rect) = 0;
    // Whether a palette shown now overlaps the rectangle.
    virtual bool IsCoveredByPalette(const OBGenericRect<int>& rect) const = 0;
    // Null before Open.
    const std::shared_ptr<OBAutoSpellChecker>& GetSpellChecker() const { return mSpellChecker; }
    OBScriptNoteMgr* GetNoteMgr() const { return mNoteMgr; }

private:
    OBGenericRect<int> PlacedRect(const OBGenericRect<int>& anchor) const;

    OBScriptNoteMgr* mNoteMgr = nullptr;
    OBTxeText* mScriptText = nullptr;
    std::shared_ptr<OBEmbeddedTextRef> mNote;
    std::unique_ptr<OBTxeText> mNoteText;
    std::shared_ptr<OBAutoSpellChecker> mSpellChecker;
};
