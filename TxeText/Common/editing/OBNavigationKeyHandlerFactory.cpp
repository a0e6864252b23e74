/*
 * Maps the ID of a navigation key to the Make method for that key, which a subclass supplies, so
 * the choice of operation is fixed here and its behaviour there.
 */
#include "TxeText/Common/editing/OBNavigationKeyHandlerFactory.h"

#include "TxeText/Common/editing/OBTextNavigatorImp.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBEvent.h"

std::unique_ptr<OBKeyHandler> OBNavigationKeyHandlerFactory::MakeHandler(OBTextPane& pane, const OBKeyEvent& event)
{
    switch (event.GetKey().GetKeyID()) {
    case OBKey::kRightArrow:
        return MakeRightArrowHandler(event, pane);
    case OBKey::kLeftArrow:
        return MakeLeftArrowHandler(event, pane);
    case OBKey::kUpArrow:
        return MakeUpArrowHandler(event, pane);
    case OBKey::kDownArrow:
        return MakeDownArrowHandler(event, pane);
    case OBKey::kPageUp:
        return MakePageUpHandler(event, pane);
    case OBKey::kPageDown:
        return MakePageDownHandler(event, pane);
    case OBKey::kHome:
        return MakeHomeHandler(event, pane);
    case OBKey::kEnd:
        return MakeEndHandler(event, pane);
    default:
        // Callers may run the result without a null check, as even an unknown key gets a handler.
        return std::make_unique<OBNullNavigator>(pane);
    }
}

// Virtual, so a subclass can settle the layout without the preference.
bool OBNavigationKeyHandlerFactory::MimicsWord() const
{
    return OBAppPrefs::GetBoolPref();
}
