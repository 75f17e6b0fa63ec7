// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace tarn::bench {
namespace {

// A line of /proc/self/status such as "VmRSS:	  123456 kB".
long long statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // The colon keeps a field from matching a longer one that begins with the same letters.
    const std::string prefix = field + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            long long kibibytes = 0;
            // Extraction skips the tab and blanks and stops before the unit: "123456 kB" gives
            // 123456, returned as 126418944 bytes.
            std::istringstream(line.substr(prefix.size())) >> kibibytes;
            return kibibytes * 1024;
        }
    }
    return 0;
}

} // namespace

long long residentBytes()
{
    return statusBytes("VmRSS");
}

long long peakResidentBytes()
{
    return statusBytes("VmHWM");
}

void resetPeakResidentBytes()
{
    // Writing 5 resets the peak; a failed open or write goes unreported.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tarn::bench
