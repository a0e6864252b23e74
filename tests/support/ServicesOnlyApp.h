// An application of services only, to reach its own managers (autosave) without a program around it.
#pragma once

#include "Core/Common/base/OBApp.h"

#include <cstdint>
#include <string>

class ServicesOnlyApp : public OBApp {
public:
    ~ServicesOnlyApp() override { Stop(); }
    std::string GetDefaultFontName() const override { return "Courier Ombrel"; }
    std::uint32_t GetDocumentMagic() const override { return 0; }
    std::uint32_t GetLockedDocumentMagic() const override { return 0; }
    bool IsInForeground() const override { return true; }
    void OpenDocumentFile(const OBFile&) override {}
};
