// Smart type as the keys and element changes of a script see it: what it is offered and whether it took it. The
// application installs its manager; while none is installed smart type stays idle, takes no key and shows nothing.
#pragma once

#include <cstdint>

class OBKeyEvent;
class OBSPText;
class OBTextKeyEvent;

class OBSmartTypeMgr {
public:
    // The installed manager, else the idle one.
    static OBSmartTypeMgr& Get();
    // Null goes back to the idle manager; the caller keeps ownership.
    static void Install(OBSmartTypeMgr* manager);

    virtual ~OBSmartTypeMgr() = default;

    // Each true when smart type consumed the key.
    virtual bool HandleKey(OBTextKeyEvent&) { return false; }
    virtual bool HandleIdleKey(OBTextKeyEvent&) { return false; }
    // 0 while idle, else a completion or the element chooser is shown.
    virtual std::int32_t GetState() const { return 0; }
    // A key for the shown completion or chooser.
    virtual void HandleWindowKey(const OBKeyEvent&) {}
    virtual void EndSession(bool /*accept*/) {}
    // Drops the shown completion or chooser without applying it.
    virtual void Cancel() {}
    // Hides what is shown and ends the current session.
    virtual void Reset() {}
    // Makes the session of the element type current.
    virtual void SelectSession(OBSPText&, std::int32_t /*elementType*/) {}
    // After an element was applied at the selection; an empty character cue may be offered names.
    virtual void AfterElementChange(OBSPText&) {}
};
