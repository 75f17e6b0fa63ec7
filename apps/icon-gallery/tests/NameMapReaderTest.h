// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"
#include "NameMapReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Reads a map written into a folder of its own.
class NameMapReaderTest : public testing::Test {
protected:
    tarn::gallery::NameMapReader::NameMap read(const QByteArray& json)
    {
        const QString path = folder.filePath("map.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        return tarn::gallery::NameMapReader(collection).read(path);
    }

    const tarn::gallery::IconCollection collection = tarn::gallery::IconCollection::fromResources();
    QTemporaryDir folder;
};
