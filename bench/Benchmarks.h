// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ServiceFill.h"

#include <string>
#include <vector>

namespace tarn::bench {

// What every benchmark works on; it outlives the run.
struct Workload {
    // The whole collection, sorted.
    std::vector<std::string> names;
    ServiceFill service;
};

// The icon used where one icon stands for all: a square drawing of the usual 16 px design size.
inline constexpr const char* sampleName = "/misc/Lock_16x16.svg";

void registerCacheBenchmarks(Workload& workload);
void registerLoadBenchmarks(Workload& workload);
void registerExportBenchmarks(Workload& workload);
void registerNameMapBenchmarks();

} // namespace tarn::bench
