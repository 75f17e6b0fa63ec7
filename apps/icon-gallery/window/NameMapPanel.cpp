// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapPanel.h"

#include "NameMapModel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <future>

namespace tarn::gallery {

NameMapPanel::NameMapPanel(QWidget* parent)
    : QWidget(parent)
    , m_model(new NameMapModel(this))
    , m_summary(new QLabel)
    , m_warnings(new QListWidget)
    , m_progress(new QProgressBar)
    , m_cancel(new QPushButton(tr("Cancel")))
    , m_filter(new QLineEdit)
    , m_missingOnly(new QCheckBox(tr("Only entries that do not resolve")))
    , m_view(new QTreeView)
    , m_copyEntry(new QAction(tr("Copy &entry"), this))
{
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A few lines in sight; the list is bounded by the reader, and scrolls.
    m_warnings->setWordWrap(true);
    m_warnings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_warnings->setMaximumHeight(6 * m_warnings->fontMetrics().height() + 8);
    m_warnings->hide();
    m_progress->setRange(0, 0); // the reader cannot tell how far it is
    m_progress->setTextVisible(false);
    m_filter->setPlaceholderText(tr("Filter by host name"));
    m_filter->setClearButtonEnabled(true);

    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setIconSize(QSize(20, 20));
    // A typo hides in the middle of a path as often as at its end: both ends stay in sight,
    // the whole text is in the tool tip.
    m_view->setTextElideMode(Qt::ElideMiddle);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(NameMapModel::HostNameColumn, Qt::AscendingOrder);
    QHeaderView* header = m_view->header();
    header->setStretchLastSection(false);
    // The paths share what the host name leaves; measuring 400,000 host names would cost
    // more than the map's reading.
    header->setSectionResizeMode(NameMapModel::HostNameColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(NameMapModel::ResourceNameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(NameMapModel::SuggestionColumn, QHeaderView::Stretch);
    header->resizeSection(NameMapModel::HostNameColumn, 120);

    m_copyEntry->setShortcut(QKeySequence::Copy);
    m_copyEntry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(m_copyEntry);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* reading = new QHBoxLayout;
    reading->addWidget(m_progress, 1);
    reading->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_warnings);
    layout->addLayout(reading);
    layout->addWidget(m_filter);
    layout->addWidget(m_missingOnly);
    layout->addWidget(m_view, 1);
    showReading(false);

    connect(m_filter, &QLineEdit::textChanged, m_model, &NameMapModel::setHostNameFilter);
    connect(m_missingOnly, &QCheckBox::toggled, m_model, &NameMapModel::setMissingOnly);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NameMapPanel::chooseCurrentEntry);
    connect(m_copyEntry, &QAction::triggered, this, &NameMapPanel::copyCurrentEntry);
    connect(m_cancel, &QPushButton::clicked, this, &NameMapPanel::cancelReading);
}

NameMapPanel::~NameMapPanel()
{
    m_stopReading.request_stop();
    for (const QPointer<QThread>& reader : std::as_const(m_readers)) {
        if (reader) {
            reader->wait();
        }
    }
}

void NameMapPanel::showNameMap(const QString& mapFile, const NameMapReader::NameMap& map)
{
    showNameMap(mapFile, map, NameMapTable(map.entries));
}

void NameMapPanel::showNameMap(const QString& mapFile, const NameMapReader::NameMap& map,
                               NameMapTable table)
{
    const QString fileName = QFileInfo(mapFile).fileName();
    m_summary->setText(tr("%1: %2").arg(fileName, map.error.isEmpty() ? map.summary() : map.error));
    m_summary->setToolTip(QFileInfo(mapFile).absoluteFilePath());
    m_warnings->clear();
    const QStringList warnings = map.warnings();
    m_warnings->addItems(warnings);
    for (int row = 0; row < m_warnings->count(); ++row) {
        m_warnings->item(row)->setToolTip(warnings[row]);
    }
    m_warnings->setVisible(!warnings.isEmpty());
    m_model->setTable(std::move(table));
}

void NameMapPanel::readNameMap(const IconCollection& collection, const QString& mapFile)
{
    m_stopReading.request_stop();
    m_stopReading = std::stop_source();
    const int reading = ++m_latestReading;
    m_readingFile = mapFile;
    // The reading comes back through a future rather than a call queued by the thread: that
    // hand-over is one ThreadSanitizer can see, Qt's event queue is not instrumented.
    std::promise<Reading> delivery;
    auto delivered = std::make_shared<std::future<Reading>>(delivery.get_future());
    // The thread owns what it reads with, so that nothing it uses goes away before it ends.
    QThread* reader = QThread::create([collection, mapFile, delivery = std::move(delivery),
                                       stop = m_stopReading.get_token()]() mutable {
        Reading read;
        read.map = NameMapReader(collection).read(mapFile, stop);
        // Folding and sorting the columns here spares the GUI thread a second.
        if (!stop.stop_requested()) {
            read.table = NameMapTable(read.map.entries);
        }
        delivery.set_value(std::move(read));
    });
    connect(reader, &QThread::finished, this, [this, reading, mapFile, delivered] {
        finishReading(reading, mapFile, delivered->get());
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    m_readers.removeAll(nullptr);
    m_readers.append(reader);
    m_summary->setText(tr("Reading %1…").arg(QFileInfo(mapFile).fileName()));
    showReading(true);
    reader->start();
}

bool NameMapPanel::isReading() const
{
    return !m_cancel->isHidden();
}

void NameMapPanel::cancelReading()
{
    m_stopReading.request_stop();
    ++m_latestReading; // whatever it still delivers
    NameMapReader::NameMap cancelled;
    cancelled.cancelled = true;
    cancelled.error = tr("reading cancelled");
    showNameMap(m_readingFile, cancelled, {});
    showReading(false);
    emit nameMapShown(cancelled.error);
}

void NameMapPanel::finishReading(int reading, const QString& mapFile, Reading read)
{
    if (reading != m_latestReading) {
        return;
    }
    showReading(false);
    showNameMap(mapFile, read.map, std::move(read.table));
    emit nameMapShown(read.map.error);
}

void NameMapPanel::showReading(bool reading)
{
    m_progress->setVisible(reading);
    m_cancel->setVisible(reading);
}

QSize NameMapPanel::sizeHint() const
{
    return {std::max(QWidget::sizeHint().width(), 500), QWidget::sizeHint().height()};
}

void NameMapPanel::chooseCurrentEntry()
{
    emit iconChosen(m_view->currentIndex().data(NameMapModel::IconNameRole).toString());
}

void NameMapPanel::copyCurrentEntry()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid()) {
        QGuiApplication::clipboard()->setText(
            current.data(NameMapModel::CorrectedEntryRole).toString());
    }
}

} // namespace tarn::gallery
