// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Base/Assert/ScopedHandler.h"

#include <utility>

namespace tarn::assert {

// Saves the switch and the current handler before it sets its own, and puts both back at
// destruction, so nested instances must end in reverse order.
ScopedHandler::ScopedHandler(Assert::Handler handler, bool enabled)
    : m_wasEnabled(Assert::isEnabled())
    , m_previous(Assert::setHandler(std::move(handler)))
{
    Assert::setEnabled(enabled);
}

ScopedHandler::~ScopedHandler()
{
    Assert::setHandler(std::move(m_previous));
    Assert::setEnabled(m_wasEnabled);
}

} // namespace tarn::assert
