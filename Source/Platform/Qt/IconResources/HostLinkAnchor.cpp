// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Linked into every host of the library, not into the library. A host that uses the icons only
// through resource paths calls nothing of it, and a linker that drops the libraries nothing
// refers to (--as-needed, the default of some distributions) would drop it, with the collection
// that it registers. This reference keeps it in the link.
#include "Platform/Qt/IconResources/IconResources.h"

namespace {
[[gnu::used]] auto* const keepLibraryLoaded = &tarn::platform::qt::IconResources::instance;
}
