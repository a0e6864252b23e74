// The platform base of the application object: the layouts it opens at start-up, its menu bar,
// and the start-up and quit state that documents and dialogs ask about.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "platform/framework/LApplication.h"

#include <string>
#include <utility>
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

    // The highlighter's colour, which 'Hlgt' applies; black until one is chosen.
    const OBColor& GetHighlightColor() const { return mHighlightColor; }
    void SetHighlightColor(const OBColor& color) { mHighlightColor = color; }
    // True the first time in the run that it is asked, when the first highlighter toolbar item is made.
    bool TakeHighlighterFirstUse() { return !std::exchange(mHighlighterUsed, true); }

protected:
    // The menu bar's source: the menus "Ombrel" and "File" of the layouts, made anew for each
    // window that shows the bar.
    void MakeMenuBar() override;
    // Adds what ends each bar after the layouts' menus; nothing here.
    virtual void CompleteMenuBar(std::vector<MenuRef>& /*menus*/) {}

private:
    static OMApp* sInstance;
    OBColor mHighlightColor = OBColor::Black();
    bool mHighlighterUsed = false;
};
