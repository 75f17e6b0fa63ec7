// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace tarn::gallery {

// The texts a host developer pastes to use an icon of the collection.
class IconSnippets {
public:
    // The C++ expression that gets the icon from the icon service.
    static QString codeLine(const QString& iconName);
    // A host name for the icon: its file name without the suffix and without a trailing
    // design size such as "_16x16"; "Lock" for "/misc/Lock_16x16.svg".
    static QString hostName(const QString& iconName);
    // One entry of a name map, `"Lock": "/misc/Lock_16x16.svg"`, quoted and escaped as JSON.
    static QString nameMapEntry(const QString& hostName, const QString& resourceName);
};

} // namespace tarn::gallery
