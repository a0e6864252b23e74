// The script-note definitions of one script, the one new notes take, whether notes and omitted scenes are hidden,
// and the one window open on a note.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/notes/OBScriptNoteWindow.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class OBEmbeddedTextRef;
class OBSPText;
class OBTxeText;

class OBScriptNoteMgr : public OBStreamObject {
public:
    OBScriptNoteMgr() = default;
    // The stored state only: a window stays with the manager it was opened by.
    OBScriptNoteMgr(const OBScriptNoteMgr& other);
    OBScriptNoteMgr& operator=(const OBScriptNoteMgr& other);
    ~OBScriptNoteMgr() override = default;

    // The definitions, the current index and the notes' hidden flag; whether omitted scenes are hidden is not
    // stored. Reading replaces the definitions.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    virtual bool AreScriptNotesHidden() const { return mScriptNotesHidden; }
    virtual void SetScriptNotesHidden(bool hidden) { mScriptNotesHidden = hidden; }
    bool AreOmittedScenesHidden() const { return mOmittedScenesHidden; }
    void SetOmittedScenesHidden(bool hidden) { mOmittedScenesHidden = hidden; }

    std::vector<OBNoteMarker>& GetDefinitions() { return mDefinitions; }
    const std::vector<OBNoteMarker>& GetDefinitions() const { return mDefinitions; }
    // As stored; it may lie outside the definitions.
    std::int32_t GetStoredDefinitionIndex() const { return mCurrentDefinition; }
    // Only an index of a definition changes it.
    void SetCurrentDefinitionIndex(std::int32_t index);
    // The definition new notes take: an index out of range falls back to 0, after the default definition was
    // added to an empty list.
    std::int32_t GetCurrentDefinitionIndex();
    // Named by the application's string list, marker '!', ID 1, black.
    void AddDefaultDefinition();
    // The first definition with the ID; null for none.
    const OBNoteMarker* FindDefinitionByID(std::int32_t id) const;
    // Whether a note of the text names the definition's ID.
    bool IsDefinitionInUse(const OBNoteMarker& definition, OBTxeText& text) const;

    enum class NoteWindow { Closed, Open };
    // A note of the current definition at the text's selection, undoable, opened for editing when asked; the
    // script's scene list changes.
    void InsertNote(OBSPText& text, NoteWindow window = NoteWindow::Closed);
    // Tells the text's observers it changed, then opens the note at the offset.
    void ShowNoteAt(OBTxeText& text, std::int32_t offset);
    // Closes the open window, then opens one on the note or omitted scene at the offset; on anything else no window
    // opens.
    void OpenNoteWindow(OBTxeText& text, std::int32_t offset);
    // The open window's text and frame go into its object first.
    void CloseNoteWindow();
    // Stores the open window's text and frame into its object, leaving the window open; nothing when none is.
    void StoreNoteWindow();
    bool HasNoteWindow() const { return mNoteWindow != nullptr; }
    // Null when none is open.
    OBScriptNoteWindow* GetNoteWindow() const { return mNoteWindow.get(); }
    // Writes the object back into the item of the text it is bound to; nothing when no object of the text is.
    static void StoreObject(const OBEmbeddedTextRef& object, OBTxeText& text);

private:
    bool mScriptNotesHidden = false;
    bool mOmittedScenesHidden = false;
    std::vector<OBNoteMarker> mDefinitions;
    std::int32_t mCurrentDefinition = 0;
    std::unique_ptr<OBScriptNoteWindow> mNoteWindow;
};
