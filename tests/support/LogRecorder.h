// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

namespace tarn::test {

struct LoggedMessage {
    QtMsgType type = QtDebugMsg;
    std::string text;
};

// Collects what the library's category prints while it lives, under the given filter rules
// (empty: Qt's defaults, as a host that turned nothing on has them). One at a time.
class LogRecorder {
public:
    explicit LogRecorder(const QString& filterRules)
    {
        recorded().clear();
        QLoggingCategory::setFilterRules(filterRules);
        previous() = qInstallMessageHandler(&record);
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(previous());
        QLoggingCategory::setFilterRules(QString());
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LoggedMessage>& messages() const { return recorded(); }
    // What was recorded since the last take, leaving nothing behind.
    std::vector<LoggedMessage> take() { return std::exchange(recorded(), {}); }

private:
    static std::vector<LoggedMessage>& recorded()
    {
        static std::vector<LoggedMessage> messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category != nullptr && std::string(context.category) == "tarn.iconresources") {
            recorded().push_back({type, text.toStdString()});
        } else if (previous() != nullptr) {
            previous()(type, context, text);
        }
    }
};

} // namespace tarn::test
