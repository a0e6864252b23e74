// The handlers of the arrow and page keys, one operation per key, in the layout the preference "Navigation Keys
// Mimic Word" chooses at each key press.
#pragma once

#include <memory>

class OBKeyEvent;
class OBKeyHandler;
class OBTextPane;

class OBNavigationKeyHandlerFactory {
public:
    OBNavigationKeyHandlerFactory() = default;
    OBNavigationKeyHandlerFactory(const OBNavigationKeyHandlerFactory&) = delete;
    OBNavigationKeyHandlerFactory& operator=(const OBNavigationKeyHandlerFactory&) = delete;
    virtual ~OBNavigationKeyHandlerFactory() = default;

    // Never null: a key that is no navigation key gets a handler that leaves it unhandled.
    [[nodiscard]] virtual std::unique_ptr<OBKeyHandler> MakeHandler(OBTextPane& pane, const OBKeyEvent& event);

    virtual std::unique_ptr<OBKeyHandler> MakeRightArrowHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakeLeftArrowHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakeUpArrowHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakeDownArrowHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakeHomeHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakeEndHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakePageUpHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;
    virtual std::unique_ptr<OBKeyHandler> MakePageDownHandler(const OBKeyEvent& event, OBTextPane& pane) = 0;

    // Read afresh at every call, so that a change of the preference holds from the next key; true when unset.
    virtual bool MimicsWord() const;
};
