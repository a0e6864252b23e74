// The commands that change a script as a whole, carried out on the screenplay document that an implementer (the
// document itself, or a script view) answers.
#pragma once

#include <cstdint>

class OBSPDocument;

class OBSPCommandHndlr {
public:
    // The embedded-object kinds that can be hidden.
    static constexpr std::int32_t kScriptNotes = 1;
    static constexpr std::int32_t kOmittedScenes = 4;

    virtual ~OBSPCommandHndlr() = default;
    virtual OBSPDocument* GetSPDocument() = 0;

    // Hides or shows the objects of the kind and lays out again what they touch; nothing when already so.
    void SetNotesHidden(bool hidden, std::int32_t kind);
    // Marks the document modified.
    void ToggleOmittedScenesHidden();
};
