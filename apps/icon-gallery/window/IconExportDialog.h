// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace tarn::gallery {

// Asks for the size and the file to export an icon into. It stays open until the export
// succeeds, showing why an attempt failed, so that a mistyped suffix can be put right.
class IconExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int largestEdge = 4096;

    IconExportDialog(const QString& iconName, QSize size, const QString& file,
                     QWidget* parent = nullptr);

    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }
    QLineEdit* fileEdit() const { return m_file; }
    QLabel* errorLabel() const { return m_error; }

    QSize exportSize() const;
    QString file() const;

    // Closes the dialog when the export was written, shows `error` otherwise.
    void showOutcome(bool written, const QString& error);

signals:
    void exportRequested(const QString& file, QSize size);

private:
    void browse();

    QSpinBox* m_width;
    QSpinBox* m_height;
    QLineEdit* m_file;
    QLabel* m_error;
};

} // namespace tarn::gallery
