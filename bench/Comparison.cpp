// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Comparison.h"

#include <cstdio>

namespace tarn::bench {

namespace {

std::string subjectName(const Comparison& comparison)
{
    return comparison.id + "/" + comparison.subjectName;
}

std::string floorName(const Comparison& comparison)
{
    return comparison.id + "/" + comparison.floorName;
}

void recordRow(const Comparison& comparison)
{
    // Counts across all calls, so no key repeats. The zero padding makes text order match
    // registration order up to 999: row.002 sorts before row.010.
    static int rowCount = 0;
    char key[16];
    std::snprintf(key, sizeof key, "row.%03d", ++rowCount);
    // The bar separates the four fields, so none of them may contain one.
    benchmark::AddCustomContext(key, subjectName(comparison) + "|" + floorName(comparison) + "|"
                                         + comparison.target + "|" + comparison.label);
}

} // namespace

// Reads the comparison only during the call, so a caller may change it afterwards for addFloor.
void addComparison(const Comparison& comparison, BenchmarkFunction subject, BenchmarkFunction floor)
{
    recordRow(comparison);
    benchmark::RegisterBenchmark(subjectName(comparison).c_str(), std::move(subject))
        ->Unit(comparison.unit);
    benchmark::RegisterBenchmark(floorName(comparison).c_str(), std::move(floor))
        ->Unit(comparison.unit);
}

void addFloor(const Comparison& comparison, BenchmarkFunction floor)
{
    // The row names the subject without registering it again, which would measure it twice.
    recordRow(comparison);
    benchmark::RegisterBenchmark(floorName(comparison).c_str(), std::move(floor))
        ->Unit(comparison.unit);
}

} // namespace tarn::bench
