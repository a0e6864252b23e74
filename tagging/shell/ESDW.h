// The diagnostic mode's dump of the open document's element-scene index: the records, the key of each
// record, and each scene and category with its elements, one text field each.
#pragma once

#include "platform/rbframework/Window.h"

class EditField;

class ESDW : public Window {
public:
    ESDW();

    // Appends the dump of the application's document to what the fields hold.
    void Debug();

    // EditField1 to EditField3.
    EditField& Field(int number) const;

protected:
    // Visible once made.
    void Open() override { Show(); }
};
