// What the kernel tells of the benchmark process's memory.
#pragma once

#include <fstream>
#include <string>

// A line of /proc/self/status in kilobytes, as "VmRSS" (resident now) or "VmHWM" (the peak); 0 when absent.
inline double StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1));
    return 0;
}
