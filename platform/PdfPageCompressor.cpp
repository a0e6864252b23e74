#include "platform/PdfPageCompressor.h"

#include "platform/PdfOutput.h"

namespace Drawing {

PdfPageCompressor::PdfPageCompressor() : mThread([this] { Run(); }) {}

PdfPageCompressor::~PdfPageCompressor()
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mAbandoned = true;
    }
    mWake.notify_one();
    if (mThread.joinable())
        mThread.join();
}

void PdfPageCompressor::Add(std::string content)
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mWaiting.push_back(std::move(content));
    }
    mWake.notify_one();
}

std::vector<std::string> PdfPageCompressor::Finish()
{
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mFinishing = true;
    }
    mWake.notify_one();
    mThread.join();
    if (mFailure)
        std::rethrow_exception(mFailure);
    return std::move(mDone);
}

void PdfPageCompressor::Run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mAbandoned || mFinishing || !mWaiting.empty(); });
        if (mAbandoned || (mWaiting.empty() && mFinishing) || mFailure)
            return;
        std::string content = std::move(mWaiting.front());
        mWaiting.pop_front();
        lock.unlock();
        std::string packed;
        std::exception_ptr failure;
        try {
            packed = PdfDeflate(content);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        mDone.push_back(std::move(packed));
        mFailure = failure;
    }
}

} // namespace Drawing
