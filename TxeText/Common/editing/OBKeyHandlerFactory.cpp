/*
 * Splits key presses by kind: page and arrow keys go to the navigation factory, which must not be
 * null, and the rest to a character handler.
 */
#include "TxeText/Common/editing/OBKeyHandlerFactory.h"

#include "TxeText/Common/editing/OBNavigationKeyHandlerFactory.h"
#include "TxeText/Common/editing/OBTextCharacterKeyHandler.h"
#include "Core/Common/base/OBEvent.h"

OBKeyHandlerFactory::OBKeyHandlerFactory(std::unique_ptr<OBNavigationKeyHandlerFactory> navigationFactory)
    : mNavigationFactory(std::move(navigationFactory))
{
}

// Defined here because unique_ptr needs the complete navigation factory type to delete it.
OBKeyHandlerFactory::~OBKeyHandlerFactory() = default;

std::unique_ptr<OBKeyHandler> OBKeyHandlerFactory::MakeHandler(OBTextPane& pane, const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    if (key.IsPageKey() || key.IsArrowKey())
        return mNavigationFactory->MakeHandler(pane, event);
    return std::make_unique<OBTextCharacterKeyHandler>(pane, event);
}
