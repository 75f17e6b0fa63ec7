// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconResourcesTestPeer.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QColor>
#include <QPixmap>
#include <QProxyStyle>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

namespace tarn::test {

// Every test starts and ends without a service, so no cache leaks from one to the next.
class IconServiceTest : public testing::Test {
protected:
    void SetUp() override { platform::qt::IconResources::resetInstance(); }
    void TearDown() override { platform::qt::IconResources::resetInstance(); }

    static platform::qt::IconResources& service()
    {
        return platform::qt::IconResources::instance();
    }
    static platform::qt::IconResourcesTestPeer peer()
    {
        return platform::qt::IconResourcesTestPeer(service());
    }
};

// A style whose critical icon can be told apart from any other: one colour, 8x8.
class MarkedCriticalStyle : public QProxyStyle {
public:
    explicit MarkedCriticalStyle(QColor mark)
        : m_mark(mark)
    {
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which != SP_MessageBoxCritical) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        QPixmap pixmap(8, 8);
        pixmap.fill(m_mark);
        return QIcon(pixmap);
    }

private:
    QColor m_mark;
};

// Puts a style on the application for one scope; the application owns and deletes styles.
class StyleScope {
public:
    explicit StyleScope(QStyle* style) { QApplication::setStyle(style); }
    ~StyleScope() { QApplication::setStyle(QStringLiteral("Fusion")); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;
};

// The colour of the centre of an icon's 8x8 pixmap: tells which marked critical icon it is.
inline QColor markOf(const QIcon& icon)
{
    return icon.pixmap(QSize(8, 8)).toImage().pixelColor(4, 4);
}

} // namespace tarn::test
