// The main window's list of the script's scenes, one row a scene heading.
#pragma once

#include "platform/rbframework/Listbox.h"

class SceneListBox : public Listbox {
public:
    // Sizes the list and its columns; it keeps its design size until it has its columns.
    void ResizeMe() {}

    // True while a change of the chosen scene must not save the script.
    bool InhibitAutosave = false;
};
