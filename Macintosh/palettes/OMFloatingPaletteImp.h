// A palette's window: a floating window from the program's layouts, kept out of the Window menu, whose frame is
// kept in the settings under its layout name. Its close box hides the palette; while it is in front its commander
// is the target.
#pragma once

#include "Core/Common/base/OBFloatingPaletteImp.h"
#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "carbon-wrappers/OMCWindow.h"

#include <string>

class OBFloatingPalette;

class OMFloatingPaletteImp : public OBFloatingPaletteImp, public OMCWindow {
public:
    // Throws OBException when the window is missing from the layouts.
    OMFloatingPaletteImp(const std::string& windowName, OBFloatingPalette& owner);

    bool IsVisible() const override { return OMCWindow::IsVisible(); }
    OBGenericRect<int> GetBounds() const override;
    void SetBounds(const OBGenericRect<int>& bounds) override;
    OBGenericRect<int> GetInitialBounds() const override { return mInitialBounds; }
    OBGenericRect<int> GetScreenBounds(const OBGenericRect<int>& bounds) const override;
    void Show() override;
    void Hide() override;
    void MakeKey() override { Select(); }
    bool IsKey() const override { return mKey; }

    void Close() override;
    void Activated() override;
    void Deactivated() override;
    void BoundsChanged(const Rect& original, const Rect& previous, const Rect& current) override;

    OMFloatingPaletteCommander& GetCommander() { return mCommander; }

private:
    void SaveFrame() const;

    std::string mName;
    OBFloatingPalette& mOwner;
    OBGenericRect<int> mInitialBounds;
    OMFloatingPaletteCommander mCommander;
    bool mKey = false;
};
