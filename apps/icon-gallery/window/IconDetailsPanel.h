// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace tarn::gallery {

class IconPreviewPanel;

// What the icon service knows about one icon: its name, the size of its raster, its aspect
// ratio and this run's identifier, how it looks at the sizes a user interface draws it, and how
// it looks where it is used.
class IconDetailsPanel : public QWidget {
    Q_OBJECT

public:
    explicit IconDetailsPanel(QWidget* parent = nullptr);

    // Shows the icon of that name; an empty name clears the panel.
    void showIcon(const QString& name);

    QLabel* pathLabel() const { return m_path; }
    QLabel* rasterSizeLabel() const { return m_rasterSize; }
    QLabel* aspectRatioLabel() const { return m_aspectRatio; }
    // The Guid the service gave the icon when it loaded it in this run.
    QLabel* identifierLabel() const { return m_identifier; }
    // One label a preview size, in the order of GallerySizes::previewSizes.
    const QList<QLabel*>& previewLabels() const { return m_previews; }
    // The icon as it looks where it is used: window colours, modes, device pixel ratios.
    IconPreviewPanel* usePreviews() const { return m_usePreviews; }

private:
    QLabel* m_path;
    QLabel* m_rasterSize;
    QLabel* m_aspectRatio;
    QLabel* m_identifier;
    QList<QLabel*> m_previews;
    IconPreviewPanel* m_usePreviews;
};

} // namespace tarn::gallery
