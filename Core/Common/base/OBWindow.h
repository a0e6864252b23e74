// The platform-neutral view of a window: its bounds, visibility, title and stored state, kept
// as a stream object.
#pragma once

#include "Core/Common/base/OBWindowState.h"

#include <string>

class OBWindow : public OBStreamObject {
public:
    // Reads one framed state and applies it.
    void Read(OBIStream& stream) override;
    // Writes the current state as one framed object.
    void Write(OBOStream& stream) const override;

    virtual OBGenericRect<std::int32_t> GetContentBounds() const = 0;
    virtual void SetContentBounds(const OBGenericRect<std::int32_t>& bounds) = 0;
    // The frame's widths around the content: x left, y top, width right - left, height bottom - top.
    virtual OBGenericRect<std::int32_t> GetStructureWidths() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual OBWindowState GetWindowState() const = 0;
    virtual std::int32_t GetMode() const = 0;
    virtual void SetMode(std::int32_t mode) = 0;
    // The area of the screen that windows may take.
    virtual OBGenericRect<std::int32_t> GetScreenBounds() const = 0;

    // Does nothing for a state that must not be applied; otherwise places the window inside
    // the screen, shows or hides it, then sets the mode.
    virtual void SetWindowState(const OBWindowState& state);
    // Unused unless a window remembers its placement.
    virtual OBWindowState GetInitialWindowState() const { return {}; }
};
