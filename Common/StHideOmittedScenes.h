// Hides a script's omitted scenes while output is made, when they were shown, and shows them again afterwards;
// each toggle marks the document modified.
#pragma once

class OBSPDocument;

class StHideOmittedScenes {
public:
    explicit StHideOmittedScenes(OBSPDocument& document);
    ~StHideOmittedScenes();
    StHideOmittedScenes(const StHideOmittedScenes&) = delete;
    StHideOmittedScenes& operator=(const StHideOmittedScenes&) = delete;

private:
    OBSPDocument& mDocument;
    bool mToggled = false;
};
