#include "NameMapChecker.h"

#include "Base/Assert/ScopedHandler.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <QFile>
#include <QFileInfo>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarn::gallery {
namespace {

constexpr std::string_view initFunction = "tarn::platform::qt::IconNameMapper::init";

// init reports a file that does not parse through the assertion facility as its path, a
// line feed and the parser's text; every other report goes on to the handler it replaced.
class ParseReportCatcher {
public:
    ParseReportCatcher()
        : m_scope([this](const assert::AssertInfo& info) {
            const auto lineFeed = info.message.find('\n');
            if (info.function == initFunction && lineFeed != std::string_view::npos) {
                m_parseError = QString::fromUtf8(info.message.substr(lineFeed + 1));
            } else if (m_scope.previous()) {
                m_scope.previous()(info);
            }
        })
    {
    }

    const std::optional<QString>& parseError() const { return m_parseError; }

private:
    std::optional<QString> m_parseError;
    assert::ScopedHandler m_scope;
};

// init gives an empty table, silently, for a file it cannot open.
QString unreadableReason(const QString& mapFile)
{
    const QFileInfo info(mapFile);
    if (!info.exists()) {
        return QStringLiteral("no such file");
    }
    if (!info.isFile()) {
        return QStringLiteral("not a file");
    }
    if (QFile file(mapFile); !file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    return {};
}

} // namespace

NameMapChecker::NameMapChecker(const IconCollection& collection) : m_collection(collection) {}

NameMapChecker::Outcome NameMapChecker::check(const QString& mapFile, QTextStream& out,
                                              QTextStream& err) const
{
    const QString notChecked = QStringLiteral("%1: no entries checked").arg(mapFile);
    if (const QString reason = unreadableReason(mapFile); !reason.isEmpty()) {
        err << mapFile << ": cannot read the name map: " << reason << '\n';
        out << notChecked << '\n';
        return NotReadable;
    }

    using platform::qt::IconNameMapper;
    try {
        const ParseReportCatcher catcher;
        IconNameMapper::init(std::filesystem::path(QFile::encodeName(mapFile).toStdString()));
        if (catcher.parseError()) {
            err << mapFile << ": not valid JSON: " << *catcher.parseError() << '\n';
            out << notChecked << '\n';
            return NotReadable;
        }
    } catch (const std::exception& error) {
        err << mapFile << ": not a name map (an object of strings): " << error.what() << '\n';
        out << notChecked << '\n';
        return NotReadable;
    }

    const auto& entries = IconNameMapper::get().nameMap();
    std::size_t missing = 0;
    for (const auto& [name, resourceName] : entries) {
        const QString resource = QString::fromStdString(resourceName);
        if (!m_collection.contains(resource)) {
            ++missing;
            out << "missing: \"" << QString::fromStdString(name) << "\" -> \"" << resource << "\"\n";
        }
    }
    out << mapFile << ": " << entries.size() << (entries.size() == 1 ? " entry, " : " entries, ")
        << entries.size() - missing << " resolve, " << missing << " missing\n";
    return missing == 0 ? AllResolve : SomeMissing;
}

} // namespace tarn::gallery
