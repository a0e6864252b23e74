// Hides a script's notes while output is made, when they were shown, and shows them again afterwards.
#pragma once

class OBSPDocument;

class StHideScriptNotes {
public:
    explicit StHideScriptNotes(OBSPDocument& document);
    ~StHideScriptNotes();
    StHideScriptNotes(const StHideScriptNotes&) = delete;
    StHideScriptNotes& operator=(const StHideScriptNotes&) = delete;

private:
    OBSPDocument& mDocument;
    bool mHid = false;
};
