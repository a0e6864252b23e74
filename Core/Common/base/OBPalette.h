// A floating palette that the user shows and hides from a menu: the scene navigator or the scene inspector. The
// program installs each one it has; a kind without one is absent.
#pragma once

#include <string>

class OBPalette {
public:
    enum class Kind { Navigator, Inspector };

    virtual ~OBPalette() = default;

    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    // The menu item's text while the palette is hidden, and while it is shown.
    virtual std::string ShowText() const = 0;
    virtual std::string HideText() const = 0;

    // Null when none is installed.
    static OBPalette* Get(Kind kind);
    // Null removes it; the palette outlives its installation.
    static void Install(Kind kind, OBPalette* palette);
};
