/*
 * Builds panes from the windows of a test layout and checks that the registered class codes decide
 * what gets made. The fixture registers two creators and opens the layout; Make then hangs the
 * panes of the named window under mRoot, where the tests look them up.
 */
#include "platform/framework/URegistrar.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LView.h"
#include "platform/toolbox/Layouts.h"
#include "tests/support/TestLayoutBundle.h"

#include <gtest/gtest.h>

namespace {

// The panes of one window of the test layout, made into a view of their own.
class URegistrarTest : public ::testing::Test {
protected:
    URegistrarTest()
    {
        // Registrations are static and outlive a test, and one test below puts another creator
        // under this code, so both are registered anew each time.
        URegistrar::RegisterClass(FourCC("pane"), &CreatePaneFromStream);
        URegistrar::RegisterClass(FourCC("view"), &CreateViewFromStream);
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("Panes"), &mNib);
    }
    ~URegistrarTest() override { DisposeNibReference(mNib); }

    // Failure shows in two ways: a window that is not found comes back as a status, while bad
    // content inside one throws OBException.
    OSStatus Make(CFStringRef window) { return CreatePanesFromNib(mNib, window, mRoot); }

    IBNibRef mNib = nullptr;
    LView mRoot{Drawing::Rect{0, 0, 200, 300}, 0};
};

TEST_F(URegistrarTest, PanesComeFromTheirRegisteredClassesNestedAsDescribed)
{
    ASSERT_EQ(Make(CFSTR("Nested")), noErr);
    ASSERT_EQ(mRoot.GetSubPanes().size(), 2u);
    auto* view = dynamic_cast<LView*>(mRoot.FindPaneByID(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetFrame(), (Drawing::Rect{10, 10, 160, 210}));
    ASSERT_EQ(view->GetSubPanes().size(), 1u);
    EXPECT_EQ(view->GetSubPanes()[0]->GetPaneID(), 2);
    EXPECT_EQ(dynamic_cast<LView*>(mRoot.FindPaneByID(3)), nullptr);
}

TEST_F(URegistrarTest, AnUnknownClassOrABadFrameIsRefused)
{
    EXPECT_THROW(Make(CFSTR("Unknown")), OBException);
    EXPECT_THROW(Make(CFSTR("BadFrame")), OBException);
    EXPECT_EQ(Make(CFSTR("Missing")), kIBCarbonRuntimeCantFindObject);
}

TEST_F(URegistrarTest, RegisteringAgainReplacesTheCreator)
{
    const auto before = URegistrar::GetRegisteredClasses();
    URegistrar::RegisterClass(FourCC("pane"), &CreateViewFromStream);
    // The same code is registered again, so the set of classes stays as it was and only the
    // creator changes.
    EXPECT_EQ(URegistrar::GetRegisteredClasses(), before);
    EXPECT_EQ(URegistrar::FindCreator(FourCC("pane")), &CreateViewFromStream);
    // Codes are compared with their case, so "PANE" is not "pane".
    EXPECT_EQ(URegistrar::FindCreator(FourCC("PANE")), nullptr);
}

} // namespace
