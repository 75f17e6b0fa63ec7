// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

import QtQuick

Window {
    width: 360
    height: 200
    visible: true
    title: "Icons of the collection in Qt Quick"

    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: 12
        verticalItemAlignment: Grid.AlignVCenter
        horizontalItemAlignment: Grid.AlignHCenter

        // Each icon at 16, 32 and 48 px, one row a size.
        Repeater {
            model: {
                const names = ["misc/Lock_16x16.svg", "Disciplines/Architecture_20x20.svg",
                               "IFC/IfcBoiler_20x20.svg", "misc/star.png"];
                const icons = [];
                for (const side of [16, 32, 48]) {
                    for (const name of names) {
                        icons.push({name: name, side: side});
                    }
                }
                return icons;
            }
            delegate: Image {
                required property var modelData
                source: "image://tarn/" + modelData.name
                sourceSize: Qt.size(modelData.side, modelData.side)
            }
        }
    }
}
