// Hides a script's omitted scenes while output is made, when they were shown, and shows them again afterwards,
// leaving the document as modified as it was.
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
