// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// The smallest Qt Quick host: one line registers the collection's image provider, and QML asks
// for icons as "image://tarn/<path in the collection>".
#include "Platform/Qt/IconResourcesQuick/IconImageProvider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImageProvider("tarn", new tarn::platform::qt::IconImageProvider);
    engine.load(QUrl("qrc:/tarn-qml-host/Main.qml"));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return application.exec();
}
