// Seeded runs of a writer's edits on a generated script: the script saved in either format and opened again holds
// what was in memory, paragraph for paragraph, and compared with what was in memory shows no change.
#include "tests/Common/ScriptEditRun.h"

#include <gtest/gtest.h>

namespace {

class OBScriptEditingPropertyTest : public ScriptEditRun {};

// More seeds run in the benchmark of the same name.
TEST_F(OBScriptEditingPropertyTest, AnEditedScriptSavedAndOpenedAgainIsWhatWasInMemory)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
        EXPECT_EQ(Check(seed), "") << "seed " << seed;
}

} // namespace
