// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconExportDialog.h"

#include "ImageFileWriter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tarn::gallery {
namespace {

// Builds a form for the size and file of an export and leaves the writing to whoever receives
// exportRequested. The Export button emits that signal with the current values and does not close
// the dialog. The receiver answers through showOutcome, which either accepts the dialog or shows
// the error in it. Meanwhile each change of size runs proposeFileName, which rewrites the file
// name as long as it is still the last one proposed.
QSpinBox* edgeBox(int value)
{
    auto* box = new QSpinBox;
    // The range comes before the value: a new QSpinBox stops at 99, so a value of 128 set first
    // would be cut down to 99. Sizes outside 1 to largestEdge are clamped to the nearer end.
    box->setRange(1, IconExportDialog::largestEdge);
    box->setSuffix(IconExportDialog::tr(" px"));
    box->setValue(value);
    return box;
}

} // namespace

IconExportDialog::IconExportDialog(const QString& iconName, QSize size, const QString& directory,
                                   QWidget* parent)
    : QDialog(parent)
    , m_width(edgeBox(size.width()))
    , m_height(edgeBox(size.height()))
    , m_file(new QLineEdit)
    , m_error(new QLabel)
    , m_iconName(iconName)
    , m_directory(directory)
{
    // The file edit and m_proposedFile are both still empty here, so they compare equal and the
    // first proposal goes in. The size boxes and m_directory must already be set, as the proposal
    // is built from them.
    proposeFileName();
    setWindowTitle(tr("Export %1").arg(QFileInfo(iconName).fileName()));

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_width);
    sizeRow->addWidget(new QLabel(tr("×")));
    sizeRow->addWidget(m_height);
    sizeRow->addStretch();

    // The browse button just fills in the file edit; nothing is exported until Export is pressed.
    auto* browseButton = new QPushButton(tr("&Browse…"));
    // Otherwise the first button to take the focus would take Enter from Export as well.
    browseButton->setAutoDefault(false);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browseButton);
    m_file->setMinimumWidth(360);
    m_file->setToolTip(tr("The suffix names the format: .%1")
                           .arg(ImageFileWriter::writableSuffixes().join(QStringLiteral(", ."))));

    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_error->setStyleSheet(QStringLiteral("color: #c00000"));
    m_error->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* exportButton = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    // A row that holds a layout has no buddy of its own for its label's shortcut.
    const auto labelFor = [](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy);
        return label;
    };
    auto* form = new QFormLayout(this);
    form->addRow(tr("Icon"), new QLabel(iconName));
    form->addRow(labelFor(tr("&Size"), m_width), sizeRow);
    form->addRow(labelFor(tr("&File"), m_file), fileRow);
    form->addRow(m_error);
    form->addRow(buttons);
    // Only a button that is already in the dialog becomes its default.
    exportButton->setDefault(true);

    // Connected after the boxes have their initial values, so the first call of proposeFileName is
    // the explicit one above.
    for (QSpinBox* box : {m_width, m_height}) {
        box->installEventFilter(this);
        connect(box, &QSpinBox::valueChanged, this, &IconExportDialog::proposeFileName);
    }

    connect(browseButton, &QPushButton::clicked, this, &IconExportDialog::browse);
    // Accepting waits for the outcome, so that a failed export leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { emit exportRequested(this->file(), exportSize()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QSize IconExportDialog::exportSize() const
{
    return {m_width->value(), m_height->value()};
}

QString IconExportDialog::file() const
{
    return m_file->text();
}

void IconExportDialog::showOutcome(bool written, const QString& error)
{
    if (written) {
        accept();
        return;
    }
    m_error->setText(error);
    // Shown before the height is measured, because a layout leaves a hidden label out of its
    // height. The dialog grows if it has to but is not shrunk for a shorter message.
    m_error->show();
    // Grown to show the whole reason, which may wrap onto several lines.
    if (const int height = heightForWidth(width()); height > this->height()) {
        resize(width(), height);
    }
}

QString IconExportDialog::proposedFileName(const QString& iconName, QSize size)
{
    // completeBaseName drops just the last suffix, so a name with a dot inside keeps it:
    // "IfcValveTypeEnum.CHECK_16X16.svg" at 32 × 32 gives
    // "IfcValveTypeEnum.CHECK_16X16-32x32.png".
    return QStringLiteral("%1-%2x%3.png")
        .arg(QFileInfo(iconName).completeBaseName())
        .arg(size.width())
        .arg(size.height());
}

void IconExportDialog::proposeFileName()
{
    // Compared with the old proposal before it is replaced. If the edit still holds
    // "Lock_16x16-32x32.png" in the directory, a width of 48 turns it into "Lock_16x16-48x32.png";
    // if it holds anything else, it stays as it is. Typing the last proposal back in makes the
    // name follow the size again.
    if (m_file->text() == m_proposedFile) {
        m_proposedFile = QDir(m_directory).filePath(proposedFileName(m_iconName, exportSize()));
        m_file->setText(m_proposedFile);
    }
}

bool IconExportDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Queued: a click that gave the focus would place the cursor after a selection made now.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QSpinBox*>(watched)) {
            QMetaObject::invokeMethod(box, &QSpinBox::selectAll, Qt::QueuedConnection);
        }
    }
    // The event is passed on, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void IconExportDialog::browse()
{
    // open() returns at once, so the file dialog lives on the heap and deletes itself when closed.
    // The chosen file arrives later through fileSelected.
    auto* dialog = new QFileDialog(this, tr("Export to"), file());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    const auto filterFor = [](const QString& suffix) {
        return tr("%1 images (*.%2)").arg(suffix.toUpper(), suffix);
    };
    QStringList filters;
    for (const QString& suffix : ImageFileWriter::writableSuffixes()) {
        filters.append(filterFor(suffix));
    }
    dialog->setNameFilters(filters);
    // The preselected filter must be spelled like its entry in the list, hence the shared lambda
    // and the lower-cased suffix: "Lock.PNG" selects "PNG images (*.png)".
    dialog->selectNameFilter(filterFor(QFileInfo(file()).suffix().toLower()));
    connect(dialog, &QFileDialog::fileSelected, m_file, &QLineEdit::setText);
    dialog->open();
}

} // namespace tarn::gallery
