// The front end that layout, file streams and printing report their progress to; the platform
// shows it in the front script window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class OBProgressUpdaterImp;

class OBProgressUpdater {
public:
    OBProgressUpdater();
    ~OBProgressUpdater();
    OBProgressUpdater(const OBProgressUpdater&) = delete;
    OBProgressUpdater& operator=(const OBProgressUpdater&) = delete;

    void Start(const std::string& title, std::int32_t first, std::int32_t total, std::int32_t second);
    void Increment(std::int32_t current);
    void Stop();

private:
    std::unique_ptr<OBProgressUpdaterImp> mImp;
};
