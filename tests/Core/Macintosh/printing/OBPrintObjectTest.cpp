/*
 * Checks the order of calls in which a print object runs a job, by letting the print context, the
 * progress bar and the pages write into one shared log. Because they share it, a test can compare
 * the whole sequence across the three. The failure tests make beginning, a page or ending go wrong
 * and check what is still called afterwards, what is returned and what the user is told.
 */
#include "Core/Common/printing/OBPrintObject.h"

#include "Core/Macintosh/questions/OMCoreProgressor.h"
#include "tests/support/ScriptedResponder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;

using Log = std::vector<std::string>;

class LoggingContext : public OBPrintContextImp {
public:
    explicit LoggingContext(Log& log) : mLog(log) {}

    bool BeginDocument(const std::string& title) override
    {
        mLog.push_back("begin document " + title);
        return mBeginAnswer;
    }
    bool EndDocument() override
    {
        mLog.push_back("end document");
        return mEndAnswer;
    }
    void AbortDocument() override { mLog.push_back("abort document"); }
    void BeginPage() override { mLog.push_back("begin page"); }
    void EndPage() override { mLog.push_back("end page"); }
    // The pages in these tests write to the log only, so a request for graphics is an error.
    OBGraphics GetGraphics() override { throw std::logic_error("these pages draw nothing"); }
    OBGenericRect<int> GetPaperRect() override { return {}; }
    OBGenericRect<int> GetPageRect() override { return {}; }
    OBGenericPoint<int> GetPaperOrigin() override { return {}; }

    // Tests set these to false to make the job fail at its beginning or end.
    bool mBeginAnswer = true;
    bool mEndAnswer = true;

private:
    Log& mLog;
};

// The front script window's progress bar.
class LoggingProgressor : public OMCoreProgressor {
public:
    // Printing is not handed a progressor and finds it as the front one. The destructor takes it
    // away again, so no pointer to a dead object stays behind.
    explicit LoggingProgressor(Log& log) : mLog(log) { SetFront(this); }
    ~LoggingProgressor() override { SetFront(nullptr); }

    void Begin(const std::string& title, std::int32_t first, std::int32_t total) override
    {
        OMCoreProgressor::Begin(title, first, total);
        mLog.push_back("progress " + title + " of " + std::to_string(total));
    }
    void Update(std::int32_t value) override { mLog.push_back("progress " + std::to_string(value)); }
    void End() override { mLog.push_back("progress closed"); }

private:
    Log& mLog;
};

// Pages 0 to count - 1; the page numbered failingPage throws.
class Pages : public OBPrintObject {
public:
    // The default of -1 matches no page, since numbering starts at 0.
    Pages(const OBPrintContext& context, Log& log, int count, int failingPage = -1)
        : OBPrintObject(context, "Job", 0), mLog(log), mCount(count), mFailingPage(failingPage)
    {
    }

protected:
    void BeginPrint() override { mLog.push_back("begin print"); }
    void EndPrint() override { mLog.push_back("end print"); }
    bool PrintPage(int page) override
    {
        // Throws before logging, so a failed page leaves "begin page" with no "page" entry after
        // it.
        if (page == mFailingPage)
            throw std::runtime_error("out of toner");
        mLog.push_back("page " + std::to_string(page));
        // True means this was the last page and ends the loop: with a count of 1, page 0 already
        // answers true.
        return page + 1 == mCount;
    }
    std::string GetTitle() override { return "Pilot"; }
    int GetPageCount() override { return mCount; }

private:
    Log& mLog;
    int mCount;
    int mFailingPage;
};

class OBPrintObjectTest : public testing::Test {
protected:
    // Comes first because the progressor and the context keep references to it; it is built before
    // them and destroyed after them.
    Log mLog;
    LoggingProgressor mProgressor{mLog};
    ScriptedResponder mUser;
    // mContext owns this object. The plain pointer lets a test change the answers while the
    // context lives, and it must be declared first because mContext is initialised from it.
    LoggingContext* mJob = new LoggingContext(mLog);
    OBPrintContext mContext{std::unique_ptr<OBPrintContextImp>(mJob)};
};

TEST_F(OBPrintObjectTest, ALastFirstPagePrintsOnePageAndReportsProgressOne)
{
    EXPECT_TRUE(Pages(mContext, mLog, 1).PrintDocument());
    // Progress counts finished pages, so page 0 reports 1, and does so after its "end page". The
    // bar closes before "end print", and the document ends last.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot", "progress Printing Pilot of 1", "begin print", "begin page",
                                  "page 0", "end page", "progress 1", "progress closed", "end print",
                                  "end document"));
}

TEST_F(OBPrintObjectTest, AFailingPageIsReportedOnceWithItsReasonAndTheJobIsDropped)
{
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(Pages(mContext, mLog, 5, 2).PrintDocument());
    // Page 2 is begun but not ended. The bar is still closed and EndPrint still runs, then the
    // document is aborted instead of ended.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot", "progress Printing Pilot of 5", "begin print", "begin page",
                                  "page 0", "end page", "progress 1", "begin page", "page 1", "end page",
                                  "progress 2", "begin page", "progress closed", "end print", "abort document"));
    ASSERT_EQ(mUser.Asked().size(), 1u);
    // A standard exception gets the general message, with its own text as the explanation.
    EXPECT_EQ(mUser.LastAsked().mMessage, "An unknown printing error has occurred.");
    EXPECT_EQ(mUser.LastAsked().mExplanation, "out of toner");
}

TEST_F(OBPrintObjectTest, AJobThatCannotBeBegunPrintsNothing)
{
    mJob->mBeginAnswer = false;
    EXPECT_FALSE(Pages(mContext, mLog, 3).PrintAndReport());
    // After a refused beginning there is no progress bar, no page, and neither an end nor an abort
    // of the document.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot"));
}

TEST_F(OBPrintObjectTest, AJobThatCannotBeEndedIsAFailure)
{
    mJob->mEndAnswer = false;
    EXPECT_FALSE(Pages(mContext, mLog, 2).PrintAndReport());
    // A failed end is not followed by an abort.
    EXPECT_EQ(mLog.back(), "end document");
}

} // namespace
