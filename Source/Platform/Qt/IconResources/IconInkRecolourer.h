// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>

class QPalette;

namespace tarn::platform::qt {

// The inks of the collection's drawings for the window they are drawn on, from the library's
// palette table: each colour the drawings use has a value for a light window, a dark window and
// the selection highlight. Holds no state: any thread may use it at any time, also while the
// service is in use, so a renderer off the GUI thread recolours the same way as the service.
//
// Colours are recognised as the collection writes them, "#RRGGBB" (or "#RGB") in any case; a
// "#" inside a reference (url(#id), href="#id") is not a colour.
class TARN_ICONRESOURCES_EXPORT IconInkRecolourer {
public:
    enum class Variant { light, dark, selected };

    // The variant a palette wants for an icon mode: Selected draws on the highlight, every other
    // mode on the window, dark when white reads better on it than black. Read the palette on the
    // GUI thread (QGuiApplication::palette()); the answer may go to any thread.
    static Variant variantFor(const QPalette& palette, QIcon::Mode mode);

    // Whether every colour the drawing names is an ink of the table, so that it can follow a
    // palette. A drawing without colours is recolourable: it has nothing to change.
    static bool isRecolourable(QByteArrayView svg);

    // The drawing with every ink replaced by its value for the variant, the rest of the bytes as
    // they were; a drawing that names any colour outside the table comes back unchanged, since
    // half of its colours following the palette would break the design.
    static QByteArray recoloured(QByteArrayView svg, Variant variant);
};

} // namespace tarn::platform::qt
