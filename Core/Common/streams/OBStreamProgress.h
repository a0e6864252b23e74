// Where streams report how far a long read or write has come. The application installs the
// maker that joins it to its progress display; without one, streams report nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class OBStreamProgress {
public:
    using Maker = std::function<std::unique_ptr<OBStreamProgress>()>;

    virtual ~OBStreamProgress() = default;

    // The title is a text of the string lists, named by list and index.
    virtual void Start(std::string_view titleList, std::int32_t titleIndex, std::int32_t total) = 0;
    virtual void Increment(std::int32_t position) = 0;
    virtual void Stop() = 0;

    static void SetMaker(Maker maker);
    // The maker installed; empty when none is.
    static Maker GetMaker();
    // Null when no maker is installed.
    static std::unique_ptr<OBStreamProgress> Make();
};

// The progress state a stream keeps: whether it reports, and the reporter made on first use.
class OBStreamProgressState {
public:
    explicit OBStreamProgressState(bool reporting = false) : mReporting(reporting) {}

    void Start(std::int32_t titleIndex, std::int32_t total);
    void Report(std::int32_t position);
    void Stop();

private:
    OBStreamProgress* Reporter();

    bool mReporting;
    std::unique_ptr<OBStreamProgress> mReporter;
};
