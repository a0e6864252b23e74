// Makes a pane the text's current one for a scope, since what a text operation draws goes to the current pane;
// the pane before comes back however the scope ends.
#pragma once

class OBDrawPrepMgr;
class OBTxeText;

class StTextStateSaver {
public:
    StTextStateSaver(OBDrawPrepMgr& current, OBTxeText& text);
    ~StTextStateSaver();
    StTextStateSaver(const StTextStateSaver&) = delete;
    StTextStateSaver& operator=(const StTextStateSaver&) = delete;

private:
    OBTxeText& mText;
    OBDrawPrepMgr* mSaved;
};
