// Puts a script's selection and revision mode back as they were when the guard ends, without drawing.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

class OBSPText;

class StKeepSelection {
public:
    // The text must outlive the guard.
    explicit StKeepSelection(OBSPText& text);
    ~StKeepSelection();
    StKeepSelection(const StKeepSelection&) = delete;
    StKeepSelection& operator=(const StKeepSelection&) = delete;

private:
    OBSPText& mText;
    bool mRevisionMode;
    OBGenericRange<int> mSelection;
};
