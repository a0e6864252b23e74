// Moves the pane the user last worked in to a scene picked elsewhere (in the scene navigator), whatever kind of
// pane it is: a script pane puts its caret at the scene, a scene pane selects it, any other pane ignores it.
#pragma once

#include <cstdint>
#include <memory>

class OBDisplayPane;

class OBPaneNavigator {
public:
    virtual ~OBPaneNavigator() = default;
    // Nothing for an index outside the script's scenes.
    virtual void GoToScene(std::int32_t scene) = 0;
};

class OBNullPaneNavigator : public OBPaneNavigator {
public:
    void GoToScene(std::int32_t) override {}
};

class OBScriptTextPaneNavigator : public OBPaneNavigator {
public:
    explicit OBScriptTextPaneNavigator(OBDisplayPane* pane) : mPane(pane) {}
    // Closes the text's open note window, then selects and reveals a caret at the scene's heading.
    void GoToScene(std::int32_t scene) override;

private:
    OBDisplayPane* mPane;
};

class OBScenePaneNavigator : public OBPaneNavigator {
public:
    explicit OBScenePaneNavigator(OBDisplayPane* pane) : mPane(pane) {}
    // Selects only the scene and scrolls it to the top.
    void GoToScene(std::int32_t scene) override;

private:
    OBDisplayPane* mPane;
};

// By the pane's kind; a null pane gives the null navigator.
std::shared_ptr<OBPaneNavigator> MakePaneNavigator(OBDisplayPane* pane);
