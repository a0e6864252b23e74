// Chooses the handler of each key press in a text pane: the navigation keys go to the navigation factory, every
// other key to the text.
#pragma once

#include <memory>

class OBKeyEvent;
class OBKeyHandler;
class OBNavigationKeyHandlerFactory;
class OBTextPane;

class OBKeyHandlerFactory {
public:
    explicit OBKeyHandlerFactory(std::unique_ptr<OBNavigationKeyHandlerFactory> navigationFactory);
    OBKeyHandlerFactory(const OBKeyHandlerFactory&) = delete;
    OBKeyHandlerFactory& operator=(const OBKeyHandlerFactory&) = delete;
    virtual ~OBKeyHandlerFactory();

    // Never null; the pane outlives the handler.
    [[nodiscard]] virtual std::unique_ptr<OBKeyHandler> MakeHandler(OBTextPane& pane, const OBKeyEvent& event);

private:
    std::unique_ptr<OBNavigationKeyHandlerFactory> mNavigationFactory;
};
