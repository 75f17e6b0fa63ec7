// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconLook.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QGuiApplication>

namespace tarn::gallery {

// Swaps in a look for the lifetime of the scope. The initialisers save the palette and the palette
// mode before the body changes either, and the destructor restores those saved values, so nested
// scopes must end in reverse order.
IconLookScope::IconLookScope(const IconLook& look)
    : m_palette(QGuiApplication::palette())
    , m_followedPalette(platform::qt::IconResources::instance().followsPalette())
{
    QGuiApplication::setPalette(look.palette);
    platform::qt::IconResources::instance().setFollowPalette(look.scheme
                                                             == IconLook::Scheme::FollowPalette);
}

IconLookScope::~IconLookScope()
{
    platform::qt::IconResources::instance().setFollowPalette(m_followedPalette);
    QGuiApplication::setPalette(m_palette);
}

} // namespace tarn::gallery
