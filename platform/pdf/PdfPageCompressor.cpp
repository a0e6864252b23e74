/*
 * Keeps finished pages in a queue that worker threads, and at the end the caller of Finish, empty
 * through CompressNext. Add gives each page a slot in mDone, so the results keep page order
 * whichever thread finishes first. The queue, the slots and the flags are shared under mMutex,
 * which is released while a page is being compressed.
 */
#include "platform/pdf/PdfPageCompressor.h"

#include "platform/pdf/PdfOutput.h"

namespace Drawing {

namespace {

// Pages are drawn faster than one thread compresses them on a busy machine.
constexpr int kCompressingThreads = 2;
// Waking a thread for each page costs the drawing thread more than a page's drawing saves: they wake for a few.
constexpr std::size_t kPagesAWake = 4;

} // namespace

PdfPageCompressor::PdfPageCompressor()
{
    for (int i = 0; i < kCompressingThreads; ++i)
        mThreads.emplace_back([this] { Run(); });
}

PdfPageCompressor::~PdfPageCompressor()
{
    {
        // Set under the lock, so that a thread about to sleep cannot miss the wake-up.
        const std::lock_guard<std::mutex> lock(mMutex);
        mAbandoned = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads) {
        // After Finish the threads are already joined.
        if (thread.joinable())
            thread.join();
    }
}

void PdfPageCompressor::Add(std::string content, PdfTextRuns runs)
{
    std::size_t waiting = 0;
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        // The slot's index is read before the slot is added: the first page gets 0.
        mWaiting.push_back(Page{mDone.size(), std::move(content), std::move(runs)});
        mDone.emplace_back();
        waiting = mWaiting.size();
    }
    if (waiting >= kPagesAWake)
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
        mWake.wait(lock, [this] { return mAbandoned || mFinishing || mWaiting.size() >= kPagesAWake; });
        // An empty queue here means that Finish was called and others took the last pages.
        if (mAbandoned || mFailure || mWaiting.empty())
            return;
        // Every page waiting, without sleeping between them.
        while (!mWaiting.empty() && !mAbandoned && !mFailure)
            CompressNext(lock);
    }
}

void PdfPageCompressor::CompressNext(std::unique_lock<std::mutex>& lock)
{
    Page page = std::move(mWaiting.front());
    mWaiting.pop_front();
    lock.unlock();
    std::string packed;
    std::exception_ptr failure;
    try {
        // An exception leaving a thread would end the program, so it is carried to Finish instead.
        packed = PdfDeflate(page.runs.Empty() ? page.content : page.runs.WriteInto(page.content));
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    // Needs the lock, as Add may be growing mDone; the first failure is the one kept.
    mDone[page.index] = std::move(packed);
    if (failure && !mFailure)
        mFailure = failure;
}

} // namespace Drawing
