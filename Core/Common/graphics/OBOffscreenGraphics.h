// Hands the text drawer its drawing target wrapped in a shared object, made by a factory the
// platform installs.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>

namespace Drawing {
class Port;
}

class OBOffscreenGraphicsImp {
public:
    virtual ~OBOffscreenGraphicsImp() = default;
    virtual Drawing::Port* GetTarget() const = 0;
};

class OBOffscreenGraphicsFactory : public OBAbstractSingleton<OBOffscreenGraphicsFactory> {
public:
    virtual std::unique_ptr<OBOffscreenGraphicsImp> NewOffscreenGraphicsImp(Drawing::Port* target) = 0;
};

class OBOffscreenGraphics {
public:
    // Throws OBAssert when the platform installed no factory.
    explicit OBOffscreenGraphics(Drawing::Port* target);

    Drawing::Port* GetTarget() const { return mImp->GetTarget(); }

private:
    std::shared_ptr<OBOffscreenGraphicsImp> mImp;
};
