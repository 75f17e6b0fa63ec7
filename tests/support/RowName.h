// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <string>

namespace tarn::test {

// Names each row of a parameterised table after its `name` field, so a failure says which.
struct RowName {
    template <typename TestParamInfo>
    std::string operator()(const TestParamInfo& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace tarn::test
