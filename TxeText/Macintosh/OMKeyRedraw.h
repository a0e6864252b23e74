// What a key changed in a text pane, so that the pane draws only those rows again: the rows the engine noted, without
// painting them, while the key was handled, and those of the caret before and after it. A key that scrolled the text,
// changed it while drawing was held back, or left or found a selection has the whole pane drawn again.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBTxeText;
class OMTxeTextPP;

class OMKeyRedraw {
public:
    // Before the key; forgets what the engine painted until now.
    OMKeyRedraw(OMTxeTextPP& pane, OBTxeText& text);
    ~OMKeyRedraw();
    OMKeyRedraw(const OMKeyRedraw&) = delete;
    OMKeyRedraw& operator=(const OMKeyRedraw&) = delete;
    // The pane whose key is being handled; null between keys.
    static const OMTxeTextPP* KeyPane();
    // After the key, with the text the pane then shows.
    void Refresh(OBTxeText* text) const;

private:
    static OBGenericRange<int> SelectionRows(OBTxeText& text);

    OMTxeTextPP& mPane;
    OBTxeText& mText;
    OBGenericPoint<int> mOrigin;
    OBGenericRange<int> mSelection;
    bool mWasSelection;
    std::uint32_t mUndrawn;
    const OMTxeTextPP* mOuterKeyPane;
};
