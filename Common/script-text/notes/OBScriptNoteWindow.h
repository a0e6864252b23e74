// The window in which the text of a script note or an omitted scene is edited.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

#include <memory>

class OBEmbeddedTextRef;
class OBScriptNoteMgr;
class OBTxeText;

class OBScriptNoteWindow {
public:
    virtual ~OBScriptNoteWindow() = default;
    // Shows the object's text at its stored frame when that is usable, else near the anchor, and owns the object.
    // Saving copies the edited text and the window's frame into the object and stores it back into the text.
    virtual void Open(OBScriptNoteMgr& manager, OBTxeText& text, std::unique_ptr<OBEmbeddedTextRef> object,
                      const OBGenericRect<int>& anchor) = 0;
};
