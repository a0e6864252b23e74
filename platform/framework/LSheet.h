// A dialog that hangs on a parent window: made from a numbered view resource, it hears the panes its view's links
// name, blocks only its parent while shown, and passes the commands it does not handle to the application.
#pragma once

#include "platform/framework/LDialogBox.h"

#include <memory>
#include <string>

using ResIDT = SInt16;

class LSheet : public LDialogBox {
public:
    // Hidden until shown; the parent must outlive the sheet. Throws OBException when the view is missing or
    // malformed.
    LSheet(ResIDT viewID, LWindow& parent);
    ~LSheet() override;

    LWindow& GetParentWindow() const { return mParent; }
    ResIDT GetViewID() const { return mViewID; }

    // The pane of the identifier and class; throws OBException when the sheet lacks it.
    template <class Pane>
    Pane& GetPane(PaneIDT paneID)
    {
        auto* pane = dynamic_cast<Pane*>(FindPaneByID(paneID));
        if (!pane)
            ThrowMissingPane(paneID);
        return *pane;
    }

private:
    [[noreturn]] void ThrowMissingPane(PaneIDT paneID) const;

    struct Description;
    LSheet(const Description& description, ResIDT viewID, LWindow& parent);

    LWindow& mParent;
    ResIDT mViewID;
};
