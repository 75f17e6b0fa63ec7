// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Benchmarks.h"
#include "Comparison.h"

#include "Base/Assert/ScopedHandler.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <nlohmann/json.hpp>

#include <QtGlobal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarn::bench {

using platform::qt::IconNameMapper;

// The map is the one tools/run-benchmarks.sh writes with tools/generate_name_map.py and names
// in TARN_BENCH_NAME_MAP; without it the row is left out.
void registerNameMapBenchmarks()
{
    const std::filesystem::path path = qEnvironmentVariable("TARN_BENCH_NAME_MAP").toStdString();
    if (path.empty()) {
        std::fprintf(stderr, "TARN_BENCH_NAME_MAP is not set: the name-map row is left out.\n");
        return;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t keys = nlohmann::json::parse(text).size();
    benchmark::AddCustomContext("name_map_keys", std::to_string(keys));

    addComparison(
        {"name-map-init",
         "IconNameMapper::init of a " + std::to_string(keys)
             + "-key map vs nlohmann::json::parse of its text in memory",
         "<=1.3", "service", benchmark::kMillisecond},
        [path](benchmark::State& state) {
            // Every init after the first reports the mapper already there.
            const assert::ScopedHandler silent([](const assert::AssertInfo&) {});
            for (auto _ : state) {
                IconNameMapper::init(path);
                benchmark::DoNotOptimize(IconNameMapper::get().nameMap().size());
            }
        },
        [text](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(nlohmann::json::parse(text));
            }
        });
}

} // namespace tarn::bench
