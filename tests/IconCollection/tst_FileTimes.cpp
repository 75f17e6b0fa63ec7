// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QDateTime>
#include <QResource>

#include <gtest/gtest.h>

using tarn::test::cataloguePaths;

// Two checkouts of one commit differ in their file times; a collection that recorded them would
// make two builds of that commit differ. Every file carries the build's one fixed time instead.
TEST(CollectionFileTimes, AreTheBuildsFixedTimeForEveryFile)
{
    const qint64 expected = qint64{TARN_SOURCE_DATE_EPOCH} * 1000;
    for (const QString& path : cataloguePaths()) {
        SCOPED_TRACE(path.toStdString());
        const QResource resource(":" + path);
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.lastModified().toMSecsSinceEpoch(), expected);
    }
}
