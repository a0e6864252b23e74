// The platform-neutral half of the more-and-continued sheet: a working copy of a script's settings, given to the
// script whole when the user accepts.
#pragma once

#include "Common/script-text/pagination/OBMoreContinued.h"

class OBSPDocument;

class OBMoreContinuedDialog {
public:
    // The copy's font is one this machine has. The document must outlive the dialog.
    explicit OBMoreContinuedDialog(OBSPDocument& document);
    virtual ~OBMoreContinuedDialog() = default;

    OBMoreContinued& WorkingCopy() { return mWorkingCopy; }
    // The script takes the copy, its text is laid out again and the document learns it changed.
    void Apply();

private:
    OBSPDocument& mDocument;
    OBMoreContinued mWorkingCopy;
};
