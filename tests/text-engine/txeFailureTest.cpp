/*
 * Checks how engine errors travel. txeThrow records the code and goes to the innermost open frame;
 * txeTry gives the code to its handler, while txeTryOrRelease runs a release step and raises again
 * for the next frame out. The frames hang on the globals, so tests also look at topFrame to see
 * that each one was closed.
 */
#include "text-engine/txeFailure.h"
#include "tests/text-engine/txeEngineFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using txeFailureTest = txeMemoryFixture;

TEST_F(txeFailureTest, RaiseReachesInnermostFrameAndReRaiseTheNextOut)
{
    std::vector<std::string> events;
    txeTry(
        &mGlobals,
        [&] {
            txeTryOrRelease(
                &mGlobals, [&] { txeThrow(&mGlobals, -108, 77); }, [&] { events.push_back("inner released"); });
            // Skipped because the inner frame raises again after releasing; the entry would show
            // that it had swallowed the error.
            events.push_back("not reached");
        },
        [&](txeErrorCode code) {
            events.push_back("outer caught " + std::to_string(code) + " argument "
                             + std::to_string(mGlobals.throwArgument));
        });
    EXPECT_EQ(events, (std::vector<std::string>{"inner released", "outer caught -108 argument 77"}));
    EXPECT_EQ(mGlobals.topFrame, nullptr);
    EXPECT_EQ(mGlobals.lastError, -108);
}

// Failure is told by the jump to the handler and not by the code, so a raise with 0 is still
// caught.
TEST_F(txeFailureTest, CodeZeroStillReachesTheFrameAsAFailure)
{
    bool caught = false;
    txeTry(&mGlobals, [&] { txeThrow(&mGlobals, 0, 0); }, [&](txeErrorCode code) { caught = code == 0; });
    EXPECT_TRUE(caught);
    EXPECT_EQ(mGlobals.lastError, 0);
}

TEST_F(txeFailureTest, PushClearsLastErrorAndNormalPathPopsTheFrame)
{
    // A stale code from before; opening the frame has to clear it, so that a nonzero code
    // afterwards comes from the body.
    mGlobals.lastError = 257;
    txeTry(&mGlobals, [&] { EXPECT_EQ(mGlobals.lastError, 0); }, [](txeErrorCode) { FAIL(); });
    EXPECT_EQ(mGlobals.topFrame, nullptr);
}

TEST_F(txeFailureTest, ForeignExceptionPassesThroughAndClosesTheFrame)
{
    // Not an engine exception, so the handler is passed over, but the frame must not stay on the
    // list.
    EXPECT_THROW(txeTry(&mGlobals, [] { throw OBException("hook failed", 5); }, [](txeErrorCode) {}), OBException);
    EXPECT_EQ(mGlobals.topFrame, nullptr);
}

TEST_F(txeFailureTest, ThrowUnlessToleratesZeroAndTheGivenCode)
{
    EXPECT_NO_THROW(txeThrowUnless(&mGlobals, -108, 0));
    EXPECT_NO_THROW(txeThrowUnless(&mGlobals, -108, -108));
    txeErrorCode caught = 0;
    // The second argument is the tolerated code and the third the result: -39 is neither 0 nor
    // -108, so it is raised.
    txeTry(&mGlobals, [&] { txeThrowUnless(&mGlobals, -108, -39); }, [&](txeErrorCode code) { caught = code; });
    EXPECT_EQ(caught, -39);
}

TEST_F(txeFailureTest, RaiseWithNoFrameThrowsToTheApplication)
{
    try {
        txeThrow(&mGlobals, -34, 0);
        FAIL();
    } catch (const txeEngineException& exception) {
        // The exception names the missing frame, while the code that was raised is kept in
        // lastError.
        EXPECT_EQ(exception.GetCode(), kTxeNoTryFrame);
        EXPECT_EQ(mGlobals.lastError, -34);
    }
    EXPECT_THROW(txePopTry(&mGlobals), txeEngineException);
}

TEST_F(txeFailureTest, NoFrameHandlerSeesTheCodeAndAReturningHandlerStillFails)
{
    static txeErrorCode seen = 0;
    // Returning from the handler does not cancel the error. The exception then carries the raised
    // code, -45, instead of the one for a missing frame.
    mGlobals.noFrameHandler = [](txeMemoryGlobals*, txeErrorCode code, std::int32_t) { seen = code; };
    try {
        txeThrow(&mGlobals, -45, 3);
        FAIL();
    } catch (const txeEngineException& exception) {
        EXPECT_EQ(exception.GetCode(), -45);
    }
    EXPECT_EQ(seen, -45);
}

TEST(txeMapFileError, MapsPlatformErrorsToTheEngineCodes)
{
    // Several platform codes share one engine code, such as -61 and -54, and those without a match
    // of their own, such as 1234, become -36.
    const std::pair<std::int32_t, txeErrorCode> cases[] = {
        {0, 0},     {-61, -54}, {-54, -54}, {-45, -45}, {-44, -44}, {-40, -39},  {-39, -39},
        {-38, -38}, {-34, -34}, {-33, -34}, {-43, -36}, {-36, -36}, {1234, -36}, {-35, -36},
    };
    for (const auto& [platform, engine] : cases)
        EXPECT_EQ(txeMapFileError(platform), engine) << platform;
}

} // namespace
