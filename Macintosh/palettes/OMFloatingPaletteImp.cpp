/*
 * Puts a window from the layouts behind the palette interface and remembers its frame. The
 * constructor restores the frame stored under the window's name, and SetBounds and BoundsChanged
 * store each new one. All frames are those of the window's structure region, title bar included,
 * so reading and restoring use the same measure.
 */
#include "Macintosh/palettes/OMFloatingPaletteImp.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBFloatingPalette.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"

namespace {

WindowRef CheckedWindow(WindowRef window, const std::string& name)
{
    if (window == nullptr)
        throw OBException("The window \"" + name + "\" is missing from the program's layouts.", -1);
    return window;
}

// A Rect is filled in the order top, left, bottom, right, and its 16-bit fields limit coordinates
// to -32768 to 32767.
Rect ToRect(const OBGenericRect<int>& bounds)
{
    return {static_cast<SInt16>(bounds.Top()), static_cast<SInt16>(bounds.Left()), static_cast<SInt16>(bounds.Bottom()),
            static_cast<SInt16>(bounds.Right())};
}

} // namespace

OMFloatingPaletteImp::OMFloatingPaletteImp(const std::string& windowName, OBFloatingPalette& owner)
    : OMCWindow("Windows", windowName),
      mName(windowName),
      mOwner(owner),
      mCommander(CheckedWindow(GetWindowRef(), windowName))
{
    ClearAttributes(kWindowInWindowMenuAttribute);
    // Taken before the stored frame is applied, so it stays the frame the layout gave.
    mInitialBounds = GetBounds();
    OBWindowState saved;
    if (OBPrefsDataStore::Get().Read(saved, mName) && saved.IsApplicable() && !saved.mBounds.IsEmpty()) {
        const Rect frame = ToRect(saved.mBounds);
        // Calls the base class, because this class's own SetBounds would write the frame back to
        // the settings.
        OMCWindow::SetBounds(kWindowStructureRgn, frame);
    }
}

OBGenericRect<int> OMFloatingPaletteImp::GetBounds() const
{
    return OBGenericRect<int>(OMCWindow::GetBounds(kWindowStructureRgn));
}

void OMFloatingPaletteImp::SetBounds(const OBGenericRect<int>& bounds)
{
    OMCWindow::SetBounds(kWindowStructureRgn, ToRect(bounds));
    SaveFrame();
}

// The given bounds play no part; the answer is the same for each palette.
OBGenericRect<int> OMFloatingPaletteImp::GetScreenBounds(const OBGenericRect<int>&) const
{
    return OMAvailableScreenBounds();
}

void OMFloatingPaletteImp::Show()
{
    OMCWindow::Show();
    Select();
    LCommander::SetUpdateCommandStatus(true);
}

void OMFloatingPaletteImp::Hide()
{
    OMCWindow::Hide();
    // Cleared here at once, so IsKey is false for a hidden palette without waiting for
    // Deactivated.
    mKey = false;
    LCommander::SetUpdateCommandStatus(true);
}

// Goes through the owner rather than hiding the window directly, so the palette object takes part
// in the closing.
void OMFloatingPaletteImp::Close()
{
    mOwner.Hide();
}

void OMFloatingPaletteImp::Activated()
{
    mKey = true;
    LCommander::SwitchTarget(&mCommander);
}

void OMFloatingPaletteImp::Deactivated()
{
    mKey = false;
}

void OMFloatingPaletteImp::BoundsChanged(const Rect&, const Rect&, const Rect&)
{
    SaveFrame();
}

void OMFloatingPaletteImp::SaveFrame() const
{
    OBPrefsDataStore::Get().Write(OBWindowState(0, GetBounds(), IsVisible()), mName);
}
