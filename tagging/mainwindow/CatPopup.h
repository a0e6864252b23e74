// A category pop-up menu; its owner ignores its changes while it fills it.
#pragma once

#include "platform/rbframework/PopupMenu.h"

class CatPopup : public PopupMenu {
public:
    bool IsLoading = false;
};
