// A scratch script that lays out and names elements as another script's text does, for reading or writing text
// kept outside that script (omitted scenes, dual dialogue).
#pragma once

#include "Common/script-text/OBScript.h"

class OBSPText;

class OBTemporaryScript {
public:
    // Takes the model's elements and page area.
    explicit OBTemporaryScript(OBSPText& model);

    OBSPText& Text() const { return *mScript.GetText(); }

private:
    OBScript mScript;
};
