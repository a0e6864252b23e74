// The platform's offscreen graphics handle, which keeps the drawing target it was made for, and
// the factory that makes it.
#pragma once

#include "Core/Common/graphics/OBOffscreenGraphics.h"

class OMOffscreenGraphicsImp : public OBOffscreenGraphicsImp {
public:
    explicit OMOffscreenGraphicsImp(Drawing::Port* target) : mTarget(target) {}
    Drawing::Port* GetTarget() const override { return mTarget; }

private:
    Drawing::Port* mTarget;
};

class OMOffscreenGraphicsFactory : public OBOffscreenGraphicsFactory {
public:
    std::unique_ptr<OBOffscreenGraphicsImp> NewOffscreenGraphicsImp(Drawing::Port* target) override
    {
        return std::make_unique<OMOffscreenGraphicsImp>(target);
    }
};
