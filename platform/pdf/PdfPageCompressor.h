// Writes the text into finished PDF pages and compresses them on threads of their own while later pages are drawn.
#pragma once

#include "platform/pdf/PdfTextRuns.h"

#include <condition_variable>
#include <cstddef>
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

    void Add(std::string content, PdfTextRuns runs);
    // The compressed streams of every page added, in order; rethrows a failure to compress. Call once. The caller
    // compresses pages still waiting alongside the threads rather than wait for them.
    std::vector<std::string> Finish();

private:
    struct Page {
        std::size_t index = 0;
        std::string content;
        PdfTextRuns runs;
    };

    void Run();
    // Takes the first waiting page and compresses it with the lock released; the lock is held on return.
    void CompressNext(std::unique_lock<std::mutex>& lock);

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Page> mWaiting;
    std::vector<std::string> mDone; // by page, filled as each is compressed
    bool mFinishing = false;
    bool mAbandoned = false;
    std::exception_ptr mFailure;
    std::vector<std::thread> mThreads; // last, so that they start once the rest exists
};

} // namespace Drawing
