/*
 * Compresses pages on worker threads while the caller goes on adding more, and returns them in the
 * order they were added. One mutex guards the queue, the results and the flags. Call Finish once,
 * after the last Add: it helps to empty the queue, joins the threads and hands over the results or
 * throws the first failure.
 */
#include "platform/PdfPageCompressor.h"

#include "platform/PdfOutput.h"

namespace Drawing {

namespace {

// Pages are drawn faster than one thread compresses them on a busy machine.
constexpr int kCompressingThreads = 2;

} // namespace

PdfPageCompressor::PdfPageCompressor()
{
    for (int i = 0; i < kCompressingThreads; ++i)
        mThreads.emplace_back([this] { Run(); });
}

PdfPageCompressor::~PdfPageCompressor()
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        // Tells the workers to leave waiting pages alone; a page already being compressed is still
        // completed before the join.
        mAbandoned = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads) {
        if (thread.joinable())
            thread.join();
    }
}

void PdfPageCompressor::Add(std::string content)
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        // The page's index is the slot reserved for it on the next line, so results keep their
        // order whichever thread ends first.
        mWaiting.push_back(Page{mDone.size(), std::move(content)});
        mDone.emplace_back();
    }
    mWake.notify_one();
}

std::vector<std::string> PdfPageCompressor::Finish()
{
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mFinishing = true;
        mWake.notify_all();
        while (!mWaiting.empty() && !mFailure)
            CompressNext(lock);
    }
    for (std::thread& thread : mThreads)
        thread.join();
    if (mFailure)
        std::rethrow_exception(mFailure);
    return std::move(mDone);
}

void PdfPageCompressor::Run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mAbandoned || mFinishing || !mWaiting.empty(); });
        if (mAbandoned || mFailure || mWaiting.empty())
            return;
        CompressNext(lock);
    }
}

// Expects the lock held and a page waiting, and returns with the lock held again. It is released
// during compression so that other threads can proceed.
void PdfPageCompressor::CompressNext(std::unique_lock<std::mutex>& lock)
{
    Page page = std::move(mWaiting.front());
    mWaiting.pop_front();
    lock.unlock();
    std::string packed;
    std::exception_ptr failure;
    try {
        packed = PdfDeflate(page.content);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    // Add may have grown the vector meanwhile, so the slot is found by index only after locking
    // again.
    mDone[page.index] = std::move(packed);
    if (failure && !mFailure)
        mFailure = failure;
}

} // namespace Drawing
