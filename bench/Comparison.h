// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tarn::bench {

// One row of the report: an operation measured beside its floor, the same work done with bare
// Qt and std calls in the same run. The two are registered as "<id>/<subjectName>" and
// "<id>/<floorName>"; the run's context records the pair, its target and its label in
// registration order, and report.py turns the medians into the table.
struct Comparison {
    std::string id;
    std::string label;
    // "<=1.3" for a ratio subject/floor to stay under, "speed-up" for a ratio reported as
    // floor/subject, "-" for a figure reported without a target.
    std::string target;
    std::string subjectName = "service";
    benchmark::TimeUnit unit = benchmark::kNanosecond;
    std::string floorName = "floor";
};

using BenchmarkFunction = std::function<void(benchmark::State&)>;

void addComparison(const Comparison& comparison, BenchmarkFunction subject,
                   BenchmarkFunction floor);
// A further row for a subject that an earlier addComparison registered under the same id and
// subject name, against another floor.
void addFloor(const Comparison& comparison, BenchmarkFunction floor);

// Index of the next name when cycling through `count` of them.
inline std::size_t nextIndex(std::size_t index, std::size_t count)
{
    return index + 1 == count ? 0 : index + 1;
}

} // namespace tarn::bench
