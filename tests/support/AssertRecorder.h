// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Assert/ScopedHandler.h"

#include <string>
#include <vector>

namespace tarn::test {

// One report, with its texts copied: the views of an AssertInfo die with the call.
struct RecordedAssert {
    int kind = 0;
    std::string message;
    std::string function;
    std::string file;
    int line = 0;
};

// Collects every report while it lives, with checks switched as asked.
class AssertRecorder {
public:
    explicit AssertRecorder(bool enabled = true)
        : m_scope(
            [this](const assert::AssertInfo& info) {
                m_records.push_back({info.kind, std::string(info.message),
                                     std::string(info.function), std::string(info.file),
                                     info.line});
            },
            enabled)
    {
    }

    const std::vector<RecordedAssert>& records() const { return m_records; }
    std::vector<std::string> functions() const
    {
        std::vector<std::string> names;
        for (const auto& record : m_records) {
            names.push_back(record.function);
        }
        return names;
    }

private:
    std::vector<RecordedAssert> m_records;
    assert::ScopedHandler m_scope;
};

} // namespace tarn::test
