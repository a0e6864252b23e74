// Compresses the content of finished PDF pages on a thread of its own while later pages are drawn.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Drawing {

class PdfPageCompressor {
public:
    PdfPageCompressor();
    // Stops without waiting for pages not yet compressed.
    ~PdfPageCompressor();
    PdfPageCompressor(const PdfPageCompressor&) = delete;
    PdfPageCompressor& operator=(const PdfPageCompressor&) = delete;

    void Add(std::string content);
    // The compressed streams of every page added, in order; rethrows a failure to compress. Call once.
    std::vector<std::string> Finish();

private:
    void Run();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::string> mWaiting;
    std::vector<std::string> mDone;
    bool mFinishing = false;
    bool mAbandoned = false;
    std::exception_ptr mFailure;
    std::thread mThread; // last, so that it starts once the rest exists
};

} // namespace Drawing
