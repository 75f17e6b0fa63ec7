#include "Platform/Qt/IconResources/IconNameMapper.h"

#include "Base/Assert/Assert.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarn::platform::qt {
namespace {

std::string toUtf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::unique_ptr<IconNameMapper>& IconNameMapper::instanceStorage()
{
    static std::unique_ptr<IconNameMapper> storage;
    return storage;
}

IconNameMapper& IconNameMapper::get()
{
    const auto& storage = instanceStorage();
    TARN_REPORT_IF(storage == nullptr, "tarn::platform::qt::IconNameMapper::get",
                   "tarn::platform::qt::IconNameMapper hasn't been initialized. Call init.");
    if (storage == nullptr) {
        // Kept out of the storage so that the first init is not taken for a second one.
        static IconNameMapper uninitialized;
        return uninitialized;
    }
    return *storage;
}

void IconNameMapper::init(const std::filesystem::path& path)
{
    auto& storage = instanceStorage();
    TARN_REPORT_IF(storage != nullptr, "tarn::platform::qt::IconNameMapper::init",
                   "IconNameMapper already initialized.");
    storage.reset(new IconNameMapper);

    std::ifstream file(path);
    if (!file.is_open()) {
        return;
    }
    // A directory opens fine on Linux, and its first read then throws from the stream buffer,
    // which the JSON reader would let escape; peek turns that into badbit.
    file.peek();
    if (file.bad()) {
        return;
    }

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        TARN_REPORT("tarn::platform::qt::IconNameMapper::init", toUtf8(path) + '\n' + error.what());
        return;
    }
    storage->table = document.get<std::map<std::string, std::string>>();
}

std::string IconNameMapper::getResourceName(std::string_view name)
{
    const auto entry = table.find(std::string(name));
    return entry != table.end() ? entry->second : std::string();
}

const std::map<std::string, std::string>& IconNameMapper::nameMap()
{
    return table;
}

} // namespace tarn::platform::qt
