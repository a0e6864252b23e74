/*
 * Throws the exception types and catches them through their bases, to fix which handler sees which
 * kind and which message and code arrive there.
 */
#include "Core/Common/base/OBException.h"

#include <gtest/gtest.h>

TEST(OBException, AssertCaughtAsBaseKeepsMessageCodeAndLocation)
{
    try {
        throw OBAssert(33, "Core/Common/OBApp");
    } catch (const OBException& exception) {
        EXPECT_EQ(exception.GetMessage(), "Assertion failed");
        EXPECT_EQ(exception.GetCode(), 0);
        // The path and line belong to the derived type. The cast can reach them because the
        // handler takes a reference, which does not slice the thrown object.
        const auto* assertion = dynamic_cast<const OBAssert*>(&exception);
        ASSERT_NE(assertion, nullptr);
        EXPECT_STREQ(assertion->GetSourcePath(), "Core/Common/OBApp");
        EXPECT_EQ(assertion->GetLine(), 33);
    }
}

TEST(OBException, FileErrorKindsAreCaughtAsFileErrors)
{
    EXPECT_THROW(throw OBDiskFullException(0), OBFileException);
    EXPECT_THROW(throw OBPathNotFoundException("Directory /x/ not found"), OBFileException);
    try {
        throw OBDiskFullException(-34);
    } catch (const OBFileException& exception) {
        // The number given at construction stays out of the message and is read through GetCode
        // alone.
        EXPECT_EQ(exception.GetMessage(), "File error");
        EXPECT_EQ(exception.GetCode(), -34);
    }
}

TEST(OBException, NotAOmbrelFileIsNoFileError)
{
    bool caughtAsFileError = false;
    try {
        try {
            // A file exception would stop at the inner handler, so the flag staying false shows
            // the type lies outside that branch.
            throw OBNotAOmbrelFileException();
        } catch (const OBFileException&) {
            caughtAsFileError = true;
        }
    } catch (const OBException& exception) {
        EXPECT_EQ(exception.GetMessage(), "File header indicates that this is not a Ombrel file.");
    }
    EXPECT_FALSE(caughtAsFileError);
}

TEST(OBException, CopiesKeepMessageAndCode)
{
    const OBFileException original(-43);
    const OBFileException copy = original;
    EXPECT_EQ(copy.GetMessage(), "File error");
    EXPECT_EQ(copy.GetCode(), -43);
    // Constructing from text leaves the code at 0.
    EXPECT_EQ(OBFileException("fLckdErr").GetCode(), 0);
}
