#pragma once

// What the launch probes report: a CLOCK_MONOTONIC reading the parent process can compare with
// its own, and the peak resident memory of this process.
#include <ctime>
#include <fstream>
#include <string>

inline long long MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

inline long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
