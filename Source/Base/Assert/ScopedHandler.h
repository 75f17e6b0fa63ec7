// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Assert/Assert.h"
#include "Base/Assert/AssertExport.h"

namespace tarn::assert {

// Installs a handler and switches checks on or off for as long as it lives; restores the
// previous handler and switch when it goes.
class TARN_ASSERT_EXPORT ScopedHandler {
public:
    explicit ScopedHandler(Assert::Handler handler, bool enabled = true);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

    // The handler this one replaced, for passing on the reports it does not take.
    const Assert::Handler& previous() const { return m_previous; }

private:
    bool m_wasEnabled;
    Assert::Handler m_previous;
};

} // namespace tarn::assert
