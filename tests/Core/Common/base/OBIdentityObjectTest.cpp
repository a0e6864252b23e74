/*
 * Checks that an object reached through two bases reports one identity, which works because both
 * inherit the identity object virtually and so share a single copy.
 */
#include "Core/Common/base/OBIdentityObject.h"

#include <gtest/gtest.h>

namespace {

struct Drawable : virtual OBIdentityObject {
    int mLayer = 0;
};
struct Observer : virtual OBIdentityObject {
    int mCount = 0;
};
struct ScriptObject : Drawable, Observer {};

} // namespace

TEST(OBIdentityObject, OneObjectHasOneIdentityThroughEveryBase)
{
    ScriptObject first;
    ScriptObject second;
    const Drawable* asDrawable = &first;
    const Observer* asObserver = &first;
    // The two base parts have different addresses, so equal identities cannot come from comparing
    // those pointers.
    ASSERT_NE(static_cast<const void*>(asDrawable), static_cast<const void*>(asObserver));

    EXPECT_EQ(asDrawable->GetIdentity(), asObserver->GetIdentity());
    EXPECT_NE(first.GetIdentity(), second.GetIdentity());
}
