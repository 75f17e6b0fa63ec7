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
// succeeds, showing why an attempt failed, so that a mistyped suffix can be put right. Enter
// exports; a size box selects its value when it takes the focus, so that typing replaces it.
// Until the file name is edited it follows the size: Lock_16x16-32x32.png.
class IconExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int largestEdge = 4096;

    // Proposes a file in `directory` named after the icon and the size.
    IconExportDialog(const QString& iconName, QSize size, const QString& directory,
                     QWidget* parent = nullptr);

    // The icon's design name and the export size: "Lock_16x16-32x32.png".
    static QString proposedFileName(const QString& iconName, QSize size);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void browse();
    void proposeFileName();

    QSpinBox* m_width;
    QSpinBox* m_height;
    QLineEdit* m_file;
    QLabel* m_error;
    QString m_iconName;
    QString m_directory;
    QString m_proposedFile; // the last name proposed; once the file differs, it is the user's
};

} // namespace tarn::gallery
