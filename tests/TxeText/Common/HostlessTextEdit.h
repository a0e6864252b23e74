// An in-place editor with no host view: it draws nowhere and measures with the test graphics.
#pragma once

#include "TxeText/Common/text/OBTxeTextEdit.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/TestSurfaces.h"

#include <memory>

class HostlessTextEdit : public OBTxeTextEdit {
public:
    // Only a reference is kept, so the graphics factory must outlive the editor.
    explicit HostlessTextEdit(MeasuringGraphicsFactory& graphics) : OBTxeTextEdit(nullptr), mGraphics(graphics) {}

    OBPaintSurface MakePaintSurface() override
    {
        // The surface is made with the frame as last stored, so a later change needs a new
        // surface.
        return OBPaintSurface(std::make_unique<TestSurface>(&mWindow, mFrame));
    }
    void Refresh() override {}
    // With no host view to move, the frame goes straight to SetFrame.
    void PlaceFrame(const OBGenericRect<int>& frame) override { SetFrame(frame); }
    void StoreFrame(const OBGenericRect<int>& frame) override { mFrame = frame; }
    OBGraphics MeasuringGraphics() override { return OBGraphics(mGraphics.NewGraphicsImp()); }

private:
    MeasuringGraphicsFactory& mGraphics;
    NoWindow mWindow;
    OBGenericRect<int> mFrame;
};
