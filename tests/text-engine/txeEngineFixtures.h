// Fixtures that give one test the process's memory globals, and the engine globals over them.
#pragma once

#include "tests/text-engine/txeFakeGraphics.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

class txeMemoryFixture : public testing::Test {
protected:
    void SetUp() override { txeInitMemoryGlobals(&mGlobals, 0); }
    void TearDown() override { txeDisposeMemoryGlobals(&mGlobals); }

    txeMemoryGlobals mGlobals{};
};

// Sets up in the order of dependence: graphics, memory globals, then the engine globals that use
// the memory.
class txeEngineFixture : public testing::Test {
protected:
    void SetUp() override
    {
        txeInstallPlatformGraphics(&mGraphics);
        txeInitMemoryGlobals(&mMemory, 0);
        txeInitGlobals(&mGlobals, &mMemory);
    }
    void TearDown() override
    {
        // Taken down in reverse, as the engine globals still need the memory globals while they
        // are disposed.
        txeDisposeGlobals(&mGlobals);
        txeDisposeMemoryGlobals(&mMemory);
        txeInstallPlatformGraphics(nullptr);
    }

    // Installed by address, so it is uninstalled before the fixture dies.
    txeFakeGraphics mGraphics;
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
};
