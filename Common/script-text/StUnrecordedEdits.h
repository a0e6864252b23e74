// Edits of a text kept out of its undo history and undrawn while the guard lives.
#pragma once

class OBTxeText;
class OBUndoMgr;

class StUnrecordedEdits {
public:
    explicit StUnrecordedEdits(OBTxeText& text);
    ~StUnrecordedEdits();
    StUnrecordedEdits(const StUnrecordedEdits&) = delete;
    StUnrecordedEdits& operator=(const StUnrecordedEdits&) = delete;

private:
    OBTxeText& mText;
    OBUndoMgr* mUndoMgr;
};
