// The platform base of the application object: the layouts it opens at start-up, its menu bar,
// and the start-up and quit state that documents and dialogs ask about.
#pragma once

#include "platform/LApplication.h"

#include <string>
#include <vector>

class OBFileSpec;

class OMApp : public LApplication {
public:
    // The one application, or null outside its lifetime.
    static OMApp* GetInstance() { return sInstance; }

    // Opens the layouts of the installation.
    OMApp();
    ~OMApp() override;

    // Every layout description of the main bundle, in the shared layout manager.
    virtual void LoadNibs();
    virtual bool IsStartingUp() const { return false; }
    bool IsQuitting() const { return GetState() == ProgramState::Quitting; }
    virtual void OpenDocumentSpec(const OBFileSpec& /*file*/) {}

protected:
    // The menu bar's source: the menus "Ombrel" and "File" of the layouts, made anew for each
    // window that shows the bar.
    void MakeMenuBar() override;

private:
    static OMApp* sInstance;
};
