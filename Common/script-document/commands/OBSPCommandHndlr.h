// The commands that change a script as a whole, carried out on the screenplay document that an implementer (the
// document itself, or a script view) answers. Questions go to the user through the alert and text services; a
// cancelled question changes nothing.
#pragma once

#include "Common/script-text/pagination/OBLockedPageMgr.h"

#include <cstdint>
#include <optional>
#include <string>

class OBCommandUIObject;
class OBElement;
class OBSPDocument;
class OBSPText;

class OBSPCommandHndlr {
public:
    // The embedded-object kinds that can be hidden.
    static constexpr std::int32_t kScriptNotes = 1;
    static constexpr std::int32_t kOmittedScenes = 4;

    enum class LabelTarget { Current, Next };
    enum class OptionKey { Up, Down };
    enum class UnlockScope { AddedPages, All };
    enum class LockedBreak { Add, Remove };

    virtual ~OBSPCommandHndlr() = default;
    virtual OBSPDocument* GetSPDocument() = 0;

    // The menu state of the commands decided here; false for any other command, which the caller then decides.
    bool FindScriptCommandStatus(OBCommandUIObject& status);
    // Whether the document may be changed: it is not locked and no shared session holds it.
    bool IsEditable();
    bool HasLockedPages();

    // Hides or shows the objects of the kind and lays out again what they touch; nothing when already so.
    void SetNotesHidden(bool hidden, std::int32_t kind);
    // Each marks the document modified.
    void ToggleOmittedScenesHidden();
    void ToggleScriptNotesHidden();
    void InsertScriptNote();
    // Restores the omitted scene at the selection without asking, or omits the scene there.
    void ToggleOmitScene();

    void MarkRevised();
    void ClearRevised();
    void ToggleRevisionMode();

    void EditSceneNumber();
    // With no labelled paragraph after the selection, Next beeps.
    void EditLabel(LabelTarget target);
    // Numbering again over existing numbers asks first.
    void NumberScenes(const OBElement& element, bool keepExisting, const std::string& startText, bool fromSelection);
    void ClearSceneNumbers(const OBElement& element);

    // From the selection's last paragraph back to its first; paragraphs without an element keep their formats.
    void ReapplyElements(OptionKey option);
    // Adds the extension to the cue at the selection, removing any other extension and the continued mark, or
    // removes them all when it is there already; trailing blanks go either way.
    void ToggleCharacterExtension(const std::string& extension);
    // The extension that a toggle command adds; empty for any other command.
    std::string CharacterExtensionOf(std::int32_t command);

    // The first lock, with revision mode off, offers to turn revision mode on.
    void LockPages();
    void UnlockPages(UnlockScope scope);
    void RelockFromSelection();
    // The chooser offers the labels of the locked pages that may begin at the paragraph.
    void MoveLockedPageToParagraph(const OBLockedPageMgr::RelockChooser& chooser);
    void EditLockedBreak(LockedBreak change);
    void EditPageLabel();

private:
    // A two-button alert of the "Ombrel" strings; true when confirmed.
    static bool Confirm(std::int32_t message, std::int32_t explanation = -1);
    static void Notice(std::int32_t message);
    // The text entered, or none when cancelled.
    static std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                              const std::string& preset);
    OBSPText& Text();
    void MarkModified();
    void ClearUndo();
    // The text, the document and the scene-number listeners learn of a changed number or label.
    void DidChangeMarks();
    void SetRevisionOnSelection(std::int32_t revisionID);
};
