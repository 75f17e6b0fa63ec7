// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Hosts break the thread rule: worker threads call the service while the GUI thread uses it.
// Those calls must end in a report and a neutral result, and leave the caches whole.

#include "Base/Assert/ScopedHandler.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <QLoggingCategory>
#include <QString>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <string>
#include <thread>
#include <vector>

using tarn::Guid;
using tarn::Image;
using tarn::platform::qt::IconResources;

namespace {

constexpr std::string_view lock = "/misc/Lock_16x16.svg";
constexpr int workerCount = 4;

std::vector<std::string> collectionNames()
{
    std::vector<std::string> names;
    std::ifstream catalogue(TARN_ICON_CATALOGUE);
    for (std::string name; std::getline(catalogue, name);) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::uint8_t> pixelsOf(const std::unique_ptr<Image>& image)
{
    std::vector<std::uint8_t> pixels;
    if (image && image->implementation()) {
        image->implementation()->boPixelRawDataGet(pixels);
    }
    return pixels;
}

// What reached the assertion facility and the library's warnings, from any thread.
class Reports {
public:
    explicit Reports(bool assertsEnabled = true)
        : m_scope(
            [this](const tarn::assert::AssertInfo& info) {
                const std::lock_guard lock(m_mutex);
                m_asserts.push_back({std::string(info.function), std::string(info.message)});
            },
            assertsEnabled)
    {
        current = this;
        m_previousHandler = qInstallMessageHandler(&Reports::collect);
    }
    ~Reports()
    {
        qInstallMessageHandler(m_previousHandler);
        current = nullptr;
    }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    struct Entry {
        std::string function;
        std::string message;
    };
    std::vector<Entry> asserts() const
    {
        const std::lock_guard lock(m_mutex);
        return m_asserts;
    }
    std::vector<std::string> warnings() const
    {
        const std::lock_guard lock(m_mutex);
        return m_warnings;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && context.category == std::string_view("tarn.iconresources")) {
            const std::lock_guard lock(current->m_mutex);
            current->m_warnings.push_back(text.toStdString());
        }
    }

    static inline Reports* current = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Entry> m_asserts;
    std::vector<std::string> m_warnings;
    QtMessageHandler m_previousHandler = nullptr;
    tarn::assert::ScopedHandler m_scope;
};

// Every call that a worker makes, with whether its result is the neutral one.
struct Call {
    const char* function;
    std::function<bool(IconResources&, const std::string& name, const Guid& id)> neutral;
};

const std::vector<Call>& guardedCalls()
{
    static const std::vector<Call> calls = {
        {"getQIcon", [](IconResources& s, const std::string& name,
                        const Guid&) { return s.getQIcon(name).isNull(); }},
        {"getImageId", [](IconResources& s, const std::string& name,
                          const Guid&) { return s.getImageId(name).isNull(); }},
        {"getTarnImage", [](IconResources& s, const std::string& name,
                            const Guid&) { return s.getTarnImage(name, 32, 32, true) == nullptr; }},
        {"getTarnImageFromId",
         [](IconResources& s, const std::string&, const Guid& id) {
             return s.getTarnImageFromId(id, 32, 32, true) == nullptr;
         }},
        {"getAspectRatio", [](IconResources& s, const std::string& name,
                              const Guid&) { return s.getAspectRatio(name) == 1.0; }},
        {"getBlankQIcon", [](IconResources& s, const std::string&,
                             const Guid&) { return s.getBlankQIcon().isNull(); }},
        {"getCriticalQIcon", [](IconResources& s, const std::string&,
                                const Guid&) { return s.getCriticalQIcon().isNull(); }},
    };
    return calls;
}

std::string qualified(const char* function)
{
    return std::string("tarn::platform::qt::IconResources::") + function;
}

class IconResourcesThreads : public testing::Test {
protected:
    void SetUp() override { IconResources::resetInstance(); }
    void TearDown() override
    {
        QLoggingCategory::setFilterRules(QString());
        IconResources::resetInstance();
    }
};

// A name and an identifier that the service holds, and the blank icon made, so that a worker's
// call that reached a cache would come back with something.
TEST_F(IconResourcesThreads, EachCallFromAWorkerIsReportedAndGivesTheNeutralResult)
{
    IconResources& service = IconResources::instance();
    const Guid id = service.getImageId(lock);
    ASSERT_FALSE(id.isNull());
    ASSERT_NE(service.getTarnImage(lock, 32, 32, true), nullptr);
    ASSERT_FALSE(service.getBlankQIcon().isNull());
    ASSERT_FALSE(service.getCriticalQIcon().isNull());

    for (const bool assertsEnabled : {true, false}) {
        for (const Call& call : guardedCalls()) {
            SCOPED_TRACE(std::string(call.function) + (assertsEnabled ? "" : ", checks off"));
            const Reports reports(assertsEnabled);
            bool neutral = false;
            bool exists = false;
            std::thread([&] {
                neutral = call.neutral(service, std::string(lock), id);
                exists = service.existsIcon(lock);
            }).join();

            EXPECT_TRUE(neutral);
            EXPECT_TRUE(exists);
            const std::string message =
                qualified(call.function) + " called outside the GUI thread: nothing is handed out.";
            EXPECT_EQ(reports.warnings(), std::vector<std::string>{message});
            const auto asserts = reports.asserts();
            ASSERT_EQ(asserts.size(), assertsEnabled ? 1u : 0u);
            if (assertsEnabled) {
                EXPECT_EQ(asserts[0].function, qualified(call.function));
                EXPECT_EQ(asserts[0].message, message);
            }
        }
    }
    // The same calls on the GUI thread still serve.
    const Reports reports;
    EXPECT_FALSE(service.getQIcon(lock).isNull());
    EXPECT_EQ(service.getImageId(lock), id);
    EXPECT_NE(service.getTarnImageFromId(id, 32, 32, true), nullptr);
    EXPECT_TRUE(reports.asserts().empty());
    EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(IconResourcesThreads, WarningsCanBeTurnedOffLikeAnyQtCategory)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tarn.iconresources.warning=false"));
    const Reports reports;
    IconResources& service = IconResources::instance();
    std::thread([&] { service.getQIcon(lock); }).join();
    EXPECT_TRUE(reports.warnings().empty());
    EXPECT_EQ(reports.asserts().size(), 1u);
}

// A worker runs its tasks one at a time on one thread, so that a test can call from the same
// thread before and after something else happens.
class Worker {
public:
    Worker()
        : m_thread([this] {
            for (;;) {
                m_ready.acquire();
                if (!m_task) {
                    return;
                }
                m_task();
                m_done.release();
            }
        })
    {
    }
    ~Worker()
    {
        m_task = nullptr;
        m_ready.release();
        m_thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void run(std::function<void()> task)
    {
        m_task = std::move(task);
        m_ready.release();
        m_done.acquire();
    }

private:
    std::function<void()> m_task;
    std::binary_semaphore m_ready{0};
    std::binary_semaphore m_done{0};
    std::thread m_thread;
};

// 16 workers at a wrong call each in a loop gave hundreds of thousands of lines in half a
// second: one report per function and thread is enough to find the fault, and the count of
// the rest comes when the service goes.
TEST_F(IconResourcesThreads, RepeatsAreReportedOncePerFunctionAndThreadAndCountedAtTheEnd)
{
    IconResources& service = IconResources::instance();
    const Reports reports;
    std::vector<std::unique_ptr<Worker>> workers;
    for (int worker = 0; worker < 3; ++worker) {
        workers.push_back(std::make_unique<Worker>());
        workers.back()->run([&service] {
            for (int call = 0; call < 5; ++call) {
                service.getQIcon(lock);
            }
            service.getImageId(lock);
            service.getImageId(lock);
        });
    }
    const std::string getQIcon =
        qualified("getQIcon") + " called outside the GUI thread: nothing is handed out.";
    const std::string getImageId =
        qualified("getImageId") + " called outside the GUI thread: nothing is handed out.";
    EXPECT_EQ(reports.asserts().size(), 6u);
    const std::vector<std::string> said = reports.warnings();
    const std::multiset<std::string> warnings(said.begin(), said.end());
    EXPECT_EQ(warnings, (std::multiset<std::string>{getQIcon, getQIcon, getQIcon, getImageId,
                                                    getImageId, getImageId}));

    IconResources::resetInstance();
    ASSERT_EQ(reports.warnings().size(), 7u);
    EXPECT_EQ(reports.warnings().back(),
              "15 further calls outside the GUI thread were not reported one by one: getImageId 3, "
              "getQIcon 12.");

    // A new service reports the same thread anew, and says nothing at its end without repeats.
    IconResources& next = IconResources::instance();
    workers.front()->run([&next] { next.getQIcon(lock); });
    EXPECT_EQ(reports.asserts().size(), 7u);
    ASSERT_EQ(reports.warnings().size(), 8u);
    EXPECT_EQ(reports.warnings().back(), getQIcon);
    IconResources::resetInstance();
    EXPECT_EQ(reports.warnings().size(), 8u);
}

TEST_F(IconResourcesThreads, ResetFromAWorkerIsReportedAndLeavesTheService)
{
    IconResources& service = IconResources::instance();
    const Guid id = service.getImageId(lock);
    ASSERT_FALSE(id.isNull());
    const Reports reports;
    std::thread([] { IconResources::resetInstance(); }).join();

    const std::string message = qualified("resetInstance")
                                + " called outside the GUI thread: the service is left as it is.";
    EXPECT_EQ(reports.warnings(), std::vector<std::string>{message});
    const auto asserts = reports.asserts();
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_EQ(asserts[0].function, qualified("resetInstance"));
    EXPECT_EQ(asserts[0].message, message);
    EXPECT_EQ(&IconResources::instance(), &service);
    EXPECT_EQ(service.getImageId(lock), id);
}

// Runs `program` to its end with its output in `output`; gives its wait status. posix_spawn
// rather than QProcess: ThreadSanitizer's runtime fails its own check when a threaded process
// forks through Qt.
int runToEnd(const char* program, std::string& output)
{
    std::string outputPath =
        (std::filesystem::temp_directory_path() / "tst_IconResourcesThreads-XXXXXX").string();
    const int outputFile = mkstemp(outputPath.data());
    if (outputFile < 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputFile, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFile, STDERR_FILENO);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program, &actions, nullptr, arguments, environ) == 0) {
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(outputFile);
    std::ifstream written(outputPath);
    output.assign(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>());
    std::remove(outputPath.c_str());
    return status;
}

// Threads racing the first instance() once crashed 66 of 200 fresh processes: each made a
// service and one was deleted under the other. The race is in a process's first calls, so each
// run is a process of its own; under the sanitizers a run that races wrongly reports it.
TEST(IconResourcesFirstCall, ThreadsRacingTheFirstCallShareOneServiceInEveryRun)
{
    constexpr int runs = 16;
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        std::string output;
        const int status = runToEnd(TARN_FIRST_CALL_PROGRAM, output);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            ADD_FAILURE() << "run " << run << " (wait status " << status << "): " << output;
        }
    }
    EXPECT_EQ(failed, 0);
}

// Workers call everything over the whole collection while the GUI thread loads half of it and
// exports all of it, round after round. Afterwards every icon must be what a service that no
// worker touched made, and each name must keep the one Guid it got.
TEST_F(IconResourcesThreads, WorkersOverTheCollectionLeaveTheCachesWhole)
{
    const std::vector<std::string> names = collectionNames();
    ASSERT_EQ(names.size(), 1065u);

    std::map<std::string, std::vector<std::uint8_t>> reference;
    for (const std::string& name : names) {
        reference[name] = pixelsOf(IconResources::instance().getTarnImage(name, 32, 32, false));
    }
    IconResources::resetInstance();

    constexpr int rounds = 3;
    std::map<std::string, Guid> ids;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        IconResources::resetInstance();
        IconResources& service = IconResources::instance();
        // Identifiers the workers can ask for; the other half is loaded while they run.
        std::vector<Guid> issued;
        for (std::size_t index = 0; index < names.size(); index += 2) {
            issued.push_back(service.getImageId(names[index]));
        }

        const Reports reports;
        std::atomic<int> wrong{0};
        std::atomic<int> missing{0};
        std::vector<std::thread> workers;
        for (int worker = 0; worker < workerCount; ++worker) {
            workers.emplace_back([&, worker] {
                for (std::size_t index = 0; index < names.size(); ++index) {
                    const std::string& name = names[(index * 7 + worker * 131) % names.size()];
                    const Guid& id = issued[index % issued.size()];
                    for (const Call& call : guardedCalls()) {
                        wrong += call.neutral(service, name, id) ? 0 : 1;
                    }
                    missing += service.existsIcon(name) ? 0 : 1;
                }
            });
        }
        ids.clear();
        for (const std::string& name : names) {
            ids[name] = service.getImageId(name);
            service.getTarnImage(name, 32, 32, true);
        }
        for (std::thread& worker : workers) {
            worker.join();
        }

        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(missing, 0);
        // Once per function and thread; the repeats are said when the service goes.
        const std::size_t reported = workerCount * guardedCalls().size();
        const auto asserts = reports.asserts();
        EXPECT_EQ(asserts.size(), reported);
        EXPECT_EQ(reports.warnings().size(), reported);
        std::set<std::string> functions;
        for (const auto& report : asserts) {
            functions.insert(report.function);
        }
        std::set<std::string> expected;
        for (const Call& call : guardedCalls()) {
            expected.insert(qualified(call.function));
        }
        EXPECT_EQ(functions, expected);
    }

    IconResources& service = IconResources::instance();
    std::set<Guid> distinct;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Guid id = service.getImageId(name);
        EXPECT_EQ(id, ids[name]);
        if (id.isNull()) {
            continue;
        }
        EXPECT_TRUE(distinct.insert(id).second);
        EXPECT_EQ(pixelsOf(service.getTarnImageFromId(id, 32, 32, true)), reference[name]);
        EXPECT_EQ(pixelsOf(service.getTarnImage(name, 32, 32, false)), reference[name]);
    }
    // TARN.ICO needs an image reader that a Qt install may lack; everything else loads.
    EXPECT_GE(distinct.size(), names.size() - 1);
}

} // namespace
