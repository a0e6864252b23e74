// A small window that floats beside the document windows: it remembers whether it was shown and comes back on
// screen wherever its saved frame lies.
#pragma once

#include "Core/Common/base/OBFloatingPaletteImp.h"
#include "Core/Common/base/OBPalette.h"

#include <memory>
#include <string>

class OBFloatingPalette : public OBPalette {
public:
    explicit OBFloatingPalette(std::unique_ptr<OBFloatingPaletteImp> imp);
    ~OBFloatingPalette() override = default;
    OBFloatingPalette(const OBFloatingPalette&) = delete;
    OBFloatingPalette& operator=(const OBFloatingPalette&) = delete;

    virtual bool IsVisible() const { return mImp->IsVisible(); }
    virtual OBGenericRect<int> GetBounds() const { return mImp->GetBounds(); }
    virtual void SetBounds(const OBGenericRect<int>& bounds) { mImp->SetBounds(bounds); }
    virtual OBGenericRect<int> GetInitialBounds() const { return mImp->GetInitialBounds(); }
    // On screen first, then shown in front; the visibility is kept.
    virtual void Show();
    virtual void Hide();
    // The visibility under GetVisibilityKey.
    virtual void SaveVisibility();
    // The preference that holds whether the palette was shown.
    virtual std::string GetVisibilityKey() const = 0;

    void Activate() { mImp->MakeKey(); }
    bool IsActive() const { return mImp->IsKey(); }
    // Moves the palette, and narrows it when wider than the screen, so that it lies on the screen.
    void ConstrainToScreen();

    bool IsShown() const override { return IsVisible(); }
    void SetShown(bool shown) override;

protected:
    OBFloatingPaletteImp& GetImp() const { return *mImp; }

private:
    std::unique_ptr<OBFloatingPaletteImp> mImp;
};
