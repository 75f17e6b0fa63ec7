#include "Comparison.h"

#include <cstdio>

namespace tarn::bench {

void addComparison(const Comparison& comparison, BenchmarkFunction subject,
                   BenchmarkFunction floor)
{
    static int rowCount = 0;
    const std::string subjectName = comparison.id + "/" + comparison.subjectName;
    const std::string floorName = comparison.id + "/floor";

    char key[16];
    std::snprintf(key, sizeof key, "row.%03d", ++rowCount);
    benchmark::AddCustomContext(key, subjectName + "|" + floorName + "|" + comparison.target
                                         + "|" + comparison.label);

    benchmark::RegisterBenchmark(subjectName.c_str(), std::move(subject))->Unit(comparison.unit);
    benchmark::RegisterBenchmark(floorName.c_str(), std::move(floor))->Unit(comparison.unit);
}

} // namespace tarn::bench
