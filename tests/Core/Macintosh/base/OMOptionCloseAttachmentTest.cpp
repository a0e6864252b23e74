/*
 * Checks the closing of several document windows at once. The attachment gets a flag and a
 * function that lists the windows; CloseWindows takes the front document from the current command
 * target and asks windows to close, beginning at the end of the list. The windows here only note
 * that they were asked, so the order in sClosed is the result.
 */
#include "Core/Macintosh/base/OMOptionCloseAttachment.h"
#include "Core/Common/base/OBException.h"
#include "platform/toolbox/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by all windows and tests of this file, hence cleared in SetUp.
std::vector<std::string> sClosed;

class DocumentWindow : public LWindow {
public:
    DocumentWindow(std::string name, SInt32 kind, bool refuses = false)
        : LWindow(NewWindow(), nullptr), mName(std::move(name)), mRefuses(refuses)
    {
        // The kind is kept as the window's user constant, which is what tells documents of
        // different kinds apart.
        SetUserCon(kind);
    }
    // The window is not destroyed, so mWindows stays whole during the loop. A refusing window
    // leaves no trace.
    void AttemptClose() override
    {
        if (!mRefuses)
            sClosed.push_back(mName);
    }

private:
    static WindowRef NewWindow()
    {
        WindowRef window = nullptr;
        CreateNewWindow(0, Rect{0, 0, 50, 50}, &window);
        return window;
    }
    std::string mName;
    bool mRefuses;
};

class OMOptionCloseAttachmentTest : public testing::Test {
protected:
    void SetUp() override
    {
        sClosed.clear();
        mWindows.push_back(std::make_unique<DocumentWindow>("first", 1));
        mWindows.push_back(std::make_unique<DocumentWindow>("refusing", 1, true));
        mWindows.push_back(std::make_unique<DocumentWindow>("other kind", 2));
        mWindows.push_back(std::make_unique<DocumentWindow>("last", 1));
    }
    void TearDown() override
    {
        // The target is one of the windows, so it is reset before they are destroyed.
        LCommander::SwitchTarget(nullptr);
        mWindows.clear();
        RunLoop::Instance().RunUntilIdle();
    }
    // The list is gathered when the function is called, not when it is made, and the function may
    // not outlive the fixture.
    OMOptionCloseAttachment::DocumentWindows List()
    {
        return [this] {
            std::vector<LWindow*> list;
            for (auto& window : mWindows)
                list.push_back(window.get());
            return list;
        };
    }
    std::vector<std::unique_ptr<DocumentWindow>> mWindows;
};

TEST_F(OMOptionCloseAttachmentTest, ClosesEveryDocumentFromTheLastOneOn)
{
    LCommander::SwitchTarget(mWindows[0].get());
    OMOptionCloseAttachment(true, List()).CloseWindows();
    // The refusal of the second window does not stop the loop: the first one is still asked.
    EXPECT_EQ(sClosed, (std::vector<std::string>{"last", "other kind", "first"}));
}

TEST_F(OMOptionCloseAttachmentTest, WithoutTheAllFlagClosesOnlyTheFrontWindowsKind)
{
    // This is the one window of kind 2, so the three of kind 1 stay untouched.
    LCommander::SwitchTarget(mWindows[2].get());
    OMOptionCloseAttachment(false, List()).CloseWindows();
    EXPECT_EQ(sClosed, (std::vector<std::string>{"other kind"}));
}

TEST_F(OMOptionCloseAttachmentTest, WithoutAFrontDocumentNothingCloses)
{
    LCommander::SwitchTarget(nullptr);
    // Even with the flag for all windows a front document is required, and its absence is noticed
    // before anything closes.
    EXPECT_THROW(OMOptionCloseAttachment(true, List()).CloseWindows(), OBAssert);
    EXPECT_TRUE(sClosed.empty());
}

} // namespace
