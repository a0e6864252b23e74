// Makes the window in which script notes are edited; the platform layer installs the implementation.
#pragma once

#include "Common/script-text/notes/OBScriptNoteWindow.h"
#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>

class OBScriptNoteWindowFactory : public OBAbstractSingleton<OBScriptNoteWindowFactory> {
public:
    ~OBScriptNoteWindowFactory() noexcept(false) override = default;
    // Null when the platform makes no window.
    virtual std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() = 0;

    // Through the installed factory; null while none is installed.
    static std::unique_ptr<OBScriptNoteWindow> MakeWindow();
};
