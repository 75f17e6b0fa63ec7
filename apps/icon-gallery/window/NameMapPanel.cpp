// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapPanel.h"

#include "IconSnippets.h"
#include "NameMapModel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace tarn::gallery {

NameMapPanel::NameMapPanel(QWidget* parent)
    : QWidget(parent)
    , m_model(new NameMapModel(this))
    , m_summary(new QLabel)
    , m_filter(new QLineEdit)
    , m_missingOnly(new QCheckBox(tr("Only entries that do not resolve")))
    , m_view(new QTreeView)
    , m_copyEntry(new QAction(tr("Copy &entry"), this))
{
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_filter->setPlaceholderText(tr("Filter by host name"));
    m_filter->setClearButtonEnabled(true);

    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setIconSize(QSize(20, 20));
    m_view->header()->setSectionResizeMode(NameMapModel::HostNameColumn,
                                           QHeaderView::ResizeToContents);

    m_copyEntry->setShortcut(QKeySequence::Copy);
    m_copyEntry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(m_copyEntry);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_filter);
    layout->addWidget(m_missingOnly);
    layout->addWidget(m_view, 1);

    connect(m_filter, &QLineEdit::textChanged, m_model, &NameMapModel::setHostNameFilter);
    connect(m_missingOnly, &QCheckBox::toggled, m_model, &NameMapModel::setMissingOnly);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NameMapPanel::chooseCurrentEntry);
    connect(m_copyEntry, &QAction::triggered, this, &NameMapPanel::copyCurrentEntry);
}

void NameMapPanel::showNameMap(const QString& mapFile, const NameMapReader::NameMap& map)
{
    const QString fileName = QFileInfo(mapFile).fileName();
    QStringList lines{tr("%1: %2").arg(fileName, map.error.isEmpty() ? map.summary() : map.error)};
    lines.append(map.warnings());
    m_summary->setText(lines.join(QLatin1Char('\n')));
    m_summary->setToolTip(QFileInfo(mapFile).absoluteFilePath());
    m_model->setEntries(map.entries);
}

QSize NameMapPanel::sizeHint() const
{
    return {std::max(QWidget::sizeHint().width(), 420), QWidget::sizeHint().height()};
}

void NameMapPanel::chooseCurrentEntry()
{
    emit iconChosen(m_view->currentIndex().data(NameMapModel::IconNameRole).toString());
}

void NameMapPanel::copyCurrentEntry()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const QString hostName =
        current.siblingAtColumn(NameMapModel::HostNameColumn).data().toString();
    const QString resourceName =
        current.siblingAtColumn(NameMapModel::ResourceNameColumn).data().toString();
    QGuiApplication::clipboard()->setText(IconSnippets::nameMapEntry(hostName, resourceName));
}

} // namespace tarn::gallery
