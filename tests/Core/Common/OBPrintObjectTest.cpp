/*
 * Follows print jobs through fakes that write each call into one shared log, so the order of calls
 * across context, progress, feedback and pages can be compared. A job begins the document, opens
 * the progress display, prints pages until one says it is the last, then closes in turn. The
 * feedback object is not handed to the job, yet its progress and alerts appear in the log, so it
 * has to exist before a job runs.
 */
#include "Core/Common/OBPrintObject.h"

#include "Core/Common/OBPrintFeedback.h"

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
        // Logged before the answer is given, so a refused start still shows in the log.
        mLog.push_back("begin document " + title);
        return mBeginAnswer;
    }
    bool EndDocument() override
    {
        mLog.push_back("end document");
        return mEndAnswer;
    }
    void BeginPage() override { mLog.push_back("begin page"); }
    void EndPage() override { mLog.push_back("end page"); }
    // The pages here only log, so a request for graphics is an error.
    OBGraphics GetGraphics() override { throw std::logic_error("these pages draw nothing"); }
    OBGenericRect<int> GetPaperRect() override { return {}; }
    OBGenericRect<int> GetPageRect() override { return {}; }
    OBGenericPoint<int> GetPaperOrigin() override { return {}; }

    bool mBeginAnswer = true;
    bool mEndAnswer = true;

private:
    Log& mLog;
};

class LoggingProgress : public OBProgressUpdaterImp {
public:
    explicit LoggingProgress(Log& log) : mLog(log) {}

protected:
    void BeginProgress(const std::string& title, std::int32_t, std::int32_t maximum, std::int32_t) override
    {
        // Only the title and the maximum are kept; the maximum is the page count.
        mLog.push_back("progress " + title + " of " + std::to_string(maximum));
    }
    void EndProgress() override { mLog.push_back("progress closed"); }
    void SetProgressValue(std::int32_t value) override { mLog.push_back("progress " + std::to_string(value)); }

private:
    Log& mLog;
};

class LoggingFeedback : public OBPrintFeedback {
public:
    explicit LoggingFeedback(Log& log) : mLog(log) {}
    std::unique_ptr<OBProgressUpdaterImp> NewProgressUpdater() override
    {
        // The caller owns the updater, which writes to the same log and so keeps its place among
        // the page calls.
        return std::make_unique<LoggingProgress>(mLog);
    }
    void ShowAlert(const std::string& message) override { mLog.push_back("alert " + message); }

private:
    Log& mLog;
};

// Pages 0 to count - 1; the page numbered failingPage throws.
class Pages : public OBPrintObject {
public:
    // The default of -1 matches no page, since pages count from 0. "Job" is put ahead of the
    // title, which gives "begin document Job Pilot".
    Pages(const OBPrintContext& context, Log& log, int count, int failingPage = -1)
        : OBPrintObject(context, "Job", 0), mLog(log), mCount(count), mFailingPage(failingPage)
    {
    }

protected:
    void BeginPrint() override { mLog.push_back("begin print"); }
    void EndPrint() override { mLog.push_back("end print"); }
    bool PrintPage(int page) override
    {
        // Throws before logging, so a failing page leaves its "begin page" but no "page" line.
        if (page == mFailingPage)
            throw std::runtime_error("out of toner");
        mLog.push_back("page " + std::to_string(page));
        // True means this was the last page: with a count of 2, page 0 answers false and page 1
        // true.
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
    // Declared first because the feedback and the context below keep references to it; members are
    // built in this order and destroyed in reverse.
    Log mLog;
    LoggingFeedback* mFeedback = new LoggingFeedback(mLog);
    // The context owns this object. The pointer is kept so that a test can change its answers
    // before printing.
    LoggingContext* mJob = new LoggingContext(mLog);
    OBPrintContext mContext{std::unique_ptr<OBPrintContextImp>(mJob)};

    ~OBPrintObjectTest() override { delete mFeedback; }
};

TEST_F(OBPrintObjectTest, ALastFirstPagePrintsOnePageAndReportsProgressOne)
{
    EXPECT_TRUE(Pages(mContext, mLog, 1).PrintDocument());
    // Progress counts finished pages, so it reads 1 after page 0.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot", "progress Printing Pilot of 1", "begin print", "begin page",
                                  "page 0", "end page", "progress 1", "progress closed", "end print",
                                  "end document"));
}

TEST_F(OBPrintObjectTest, AFailingPageIsReportedOnceAndTheJobWindsDownAsAFailure)
{
    EXPECT_FALSE(Pages(mContext, mLog, 5, 2).PrintDocument());
    // Pages 0 and 1 finish; the third is begun but never ended, and pages 3 and 4 are not tried.
    // The alert has a general wording and not the exception's own text. Progress, print and
    // document are still closed, in that order.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot", "progress Printing Pilot of 5", "begin print", "begin page",
                                  "page 0", "end page", "progress 1", "begin page", "page 1", "end page",
                                  "progress 2", "begin page", "alert An unknown printing error has occurred.",
                                  "progress closed", "end print", "end document"));
}

TEST_F(OBPrintObjectTest, AJobThatCannotBeBegunPrintsNothing)
{
    mJob->mBeginAnswer = false;
    EXPECT_FALSE(Pages(mContext, mLog, 3).PrintAndReport());
    // The job stops at the refused start: no progress, no alert, and no "end document" for a
    // document that was not begun.
    EXPECT_THAT(mLog, ElementsAre("begin document Job Pilot"));
}

TEST_F(OBPrintObjectTest, AJobThatCannotBeEndedIsAFailure)
{
    mJob->mEndAnswer = false;
    EXPECT_FALSE(Pages(mContext, mLog, 2).PrintAndReport());
    // The pages have been printed by then, so the failure shows in the return value and adds
    // nothing to the log.
    EXPECT_EQ(mLog.back(), "end document");
}

} // namespace
