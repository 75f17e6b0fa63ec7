// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconDetailsPanel.h"

#include "GallerySizes.h"
#include "IconPreviewPanel.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QByteArray>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tarn::gallery {
namespace {

// Fills a panel from an icon's name. The constructor lays out text rows above a row of preview
// labels, with a nested preview panel beneath. showIcon then asks the shared IconResources
// instance for the icon, its identifier and its aspect ratio, and writes the results into those
// same widgets. The preview labels are matched to the sizes by index, so both loops have to follow
// the order of GallerySizes::previewSizes.
QLabel* selectableLabel()
{
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

IconDetailsPanel::IconDetailsPanel(QWidget* parent)
    : QWidget(parent)
    , m_path(selectableLabel())
    , m_rasterSize(selectableLabel())
    , m_aspectRatio(selectableLabel())
    , m_identifier(selectableLabel())
    , m_usePreviews(new IconPreviewPanel)
{
    auto* form = new QFormLayout;
    form->addRow(tr("Path"), m_path);
    form->addRow(tr("Raster size"), m_rasterSize);
    form->addRow(tr("Aspect ratio"), m_aspectRatio);
    // The service draws a new Guid for each icon it loads, so it changes from run to run.
    form->addRow(tr("Guid of this run"), m_identifier);
    m_identifier->setToolTip(tr("The identifier the icon service gave this icon when it loaded "
                                "it. It holds while the program runs and is new every run: "
                                "store the icon's path, never its Guid."));

    auto* previews = new QHBoxLayout;
    for (const int size : GallerySizes::previewSizes) {
        auto* preview = new QLabel;
        preview->setFixedSize(GallerySizes::previewSizes.back(), GallerySizes::previewSizes.back());
        preview->setAlignment(Qt::AlignCenter);
        preview->setToolTip(tr("%1 px").arg(size));
        previews->addWidget(preview, 0, Qt::AlignBottom);
        m_previews.append(preview);
    }
    previews->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(previews);
    layout->addWidget(m_usePreviews);
    layout->addStretch();
}

void IconDetailsPanel::showIcon(const QString& name)
{
    // Clearing returns before the service is asked for anything. The preview labels keep the fixed
    // sizes the last icon gave them, so just their contents go.
    if (name.isEmpty()) {
        for (QLabel* label : {m_path, m_rasterSize, m_aspectRatio, m_identifier}) {
            label->clear();
        }
        for (QLabel* preview : m_previews) {
            preview->clear();
        }
        m_usePreviews->showIcon({});
        return;
    }

    auto& icons = platform::qt::IconResources::instance();
    const std::string utf8 = name.toStdString();
    const QIcon icon = icons.getQIcon(utf8);
    const Guid id = icons.getImageId(utf8);
    // The service rasterises each icon once; its first size is that raster.
    const QSize raster = icon.availableSizes().value(0);

    m_path->setText(name);
    m_rasterSize->setText(tr("%1 × %2 px").arg(raster.width()).arg(raster.height()));
    // Four significant digits without trailing zeros: 1.33333 reads "1.333" and 2.0 reads "2".
    m_aspectRatio->setText(QString::number(icons.getAspectRatio(utf8), 'g', 4));
    // Two hex digits for each byte, in the order bytes() holds them and without separators.
    m_identifier->setText(QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(id.bytes().data()), id.bytes().size()).toHex()));
    const double aspectRatio = icons.getAspectRatio(utf8);
    for (qsizetype i = 0; i < m_previews.size(); ++i) {
        const int size = GallerySizes::previewSizes.at(static_cast<std::size_t>(i));
        // The box may be wider than it is high: at size 24 an aspect ratio of 3 gives 48 × 16. The
        // label is therefore widened where needed, while its height stays at the last preview
        // size.
        const QSize box = IconPreviewPanel::boxFor(size, aspectRatio);
        m_previews.at(i)->setFixedSize(std::max(box.width(), GallerySizes::previewSizes.back()),
                                       GallerySizes::previewSizes.back());
        m_previews.at(i)->setPixmap(icon.pixmap(box));
    }
    // Passes the name, not the icon at hand, because that panel fetches the icon again under each
    // of its palettes.
    m_usePreviews->showIcon(name);
}

} // namespace tarn::gallery
