// Tests of a script and its text: the engine started, measuring graphics, and a new script.
#pragma once

#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Common/script-text/OBScript.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// The element types nearly every script test writes.
inline constexpr std::int32_t kHeading = OBElement::kSceneHeading;
inline constexpr std::int32_t kAction = OBElement::kAction;

// Gives the script one plain element of each name, prepared as the script prepares its elements.
inline void SetPlainElements(OBScript& script, std::initializer_list<const char*> names)
{
    std::vector<OBElement> elements;
    for (const char* name : names) {
        OBElement element;
        element.SetName(name);
        elements.push_back(element);
    }
    script.SetElements(std::move(elements));
    for (OBElement& element : script.GetElements().GetElements())
        script.PrepareElement(&element);
}

// Writes the text and reads it back in its place, as saving the script and opening it again does.
inline void SaveAndReadAgain(OBSPText& text)
{
    OBMemObject memory;
    OBODataStream output(memory);
    text.Write(output);
    memory.SetPosition(0);
    OBIDataStream input(memory);
    text.Read(input);
}

class OBScriptFixture : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        OBTxeTextFixture::SetUp();
        // One graphics factory at a time.
        mSurfaces.reset();
        auto graphics = std::make_unique<MeasuringGraphicsFactory>();
        mTxeGraphics = std::make_unique<MeasuringTxeFactory>(*graphics);
        mSurfaces = std::move(graphics);
        mScript = std::make_unique<OBScript>();
    }
    void TearDown() override
    {
        mScript.reset();
        mTxeGraphics.reset();
        OBTxeTextFixture::TearDown();
    }

    // The script's elements become plain ones of these names, each with its styles in the text.
    void SetElementNames(std::initializer_list<const char*> names) { SetPlainElements(*mScript, names); }

    std::unique_ptr<MeasuringTxeFactory> mTxeGraphics;
    std::unique_ptr<OBScript> mScript;
};
