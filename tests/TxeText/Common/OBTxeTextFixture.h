// Tests of the styled texts run the real engine over a fixed-advance graphics stand-in, started as the program
// starts it, with "Courier Ombrel" as the application's font.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeWrapper.h"
#include "tests/TxeText/Common/TestSurfaces.h"
#include "tests/text-engine/txeFakeGraphics.h"
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Each test gets a freshly started engine, and the order matters. Setup installs the graphics
// before the engine starts and patches the engine's defaults afterwards, and teardown undoes this
// in reverse. A derived fixture calls this setup first and this teardown last, so that its texts
// live and die while the engine is running.
class OBTxeTextFixture : public testing::Test {
protected:
    void SetUp() override
    {
        mSurfaces = std::make_unique<SurfaceFactory>();
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine(mEngineCallbacks);
        txeGlobals* globals = OBTxeEngineGlobals();
        // The fake measuring goes into the default procs and is then copied into the default
        // style, so a style made from either one measures with the same fixed advances.
        globals->defaultStyleProcs.measure = txeFake::Measure;
        globals->defaultStyleProcs.charClass = txeFake::CharClass;
        globals->defaultStyle.styleProcs = globals->defaultStyleProcs;
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
    }
    void TearDown() override
    {
        OBFontSpec::SetDefaultFontNameSource(nullptr);
        // The engine shuts down while its graphics are still installed; the pointer to them is
        // cleared after that.
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
        mSurfaces.reset();
    }

    // A negative offset appends. The bytes go straight to the engine with drawing off, around the
    // text object's own editing calls.
    static void Insert(txeMemory document, const std::string& text, std::int32_t offset = -1)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        if (offset < 0)
            offset = txeTextSize(document);
        txeInsertTyped(document, bytes, static_cast<std::int32_t>(text.size()), offset, kTxeInputString, 0,
                       kTxeDrawNone);
    }
    static std::string Text(const OBTxeWrapper& wrapper)
    {
        std::string text;
        for (std::int32_t offset = 0; offset < wrapper.TextLength(); ++offset)
            text += static_cast<char>(OBTxeCharAt(wrapper.EngineDocument(), offset));
        return text;
    }
    static std::string FontNameAt(txeMemory document, std::int32_t offset)
    {
        // The range is a single character, so its font is the same throughout by definition and
        // the returned mask needs no look.
        const txeOffsetPair range{offset, offset + 1};
        txeFontRecord font{};
        txeFontRecord mask{};
        txeGetFontInfo(document, &range, txeInfoMask::SameThroughout, &font, &mask);
        const auto* name = reinterpret_cast<const char*>(font.fontName);
        // With the low flag bit set the name is a zero-terminated string. Otherwise its first byte
        // is the length: the bytes 5, T, i, m, e, s give "Times".
        if (font.fontFlags & 0x1)
            return std::string(name);
        return std::string(name + 1, font.fontName[0]);
    }

    txeFakeGraphics mGraphics;
    std::unique_ptr<SurfaceFactory> mSurfaces;
    // What the program's start would put in beside the engine's own callbacks; set before SetUp.
    OBTxeCallbackInstaller mEngineCallbacks = nullptr;
};
