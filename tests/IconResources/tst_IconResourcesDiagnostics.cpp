// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconServiceTest.h"
#include "LogRecorder.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using tarn::platform::qt::IconResources;
using tarn::test::IconServiceTest;
using tarn::test::LoggedMessage;
using tarn::test::LogRecorder;

namespace {

// The info messages of the library's category while it lives, with that level on or off.
class InfoMessages {
public:
    explicit InfoMessages(bool on)
        : m_log(on ? QStringLiteral("tarn.iconresources.info=true")
                   : QStringLiteral("tarn.iconresources.info=false"))
    {
    }

    std::vector<std::string> take()
    {
        std::vector<std::string> texts;
        for (LoggedMessage& message : m_log.take()) {
            if (message.type == QtInfoMsg) {
                texts.push_back(std::move(message.text));
            }
        }
        return texts;
    }

private:
    LogRecorder m_log;
};

struct FallbackCase {
    const char* name;
    std::string_view icon;
    std::string said;
};

const FallbackCase fallbackCases[] = {
    {"NotInTheCollection", "/misc/NoSuch.svg",
     R"(Icon "/misc/NoSuch.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"LeadingColonKept", ":/misc/NoSuch.svg",
     R"(Icon ":/misc/NoSuch.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"Empty", "", R"(Icon "" is empty: the critical icon stands in for it.)"},
    {"Directory", "/misc",
     R"(Icon "/misc" cannot be read as an icon: the critical icon stands in for it.)"},
    {"BrokenDrawing", "/service/broken.svg",
     R"(Icon "/service/broken.svg" cannot be read as an icon: the critical icon stands in for it.)"},
    {"BrokenBitmap", "/service/broken.png",
     R"(Icon "/service/broken.png" cannot be read as an icon: the critical icon stands in for it.)"},
};

class Fallback : public IconServiceTest, public testing::WithParamInterface<FallbackCase> {};

// Toolbars repaint: however often a name is asked for, and through whichever call, it is said
// once per service.
TEST_P(Fallback, IsSaidOncePerNamePerServiceWhileInfoIsOn)
{
    const FallbackCase& row = GetParam();
    InfoMessages messages(true);
    for (int request = 0; request < 3; ++request) {
        service().getQIcon(row.icon);
        service().getTarnImage(row.icon, 16, 16, true);
        service().getAspectRatio(row.icon);
    }
    EXPECT_EQ(messages.take(), std::vector<std::string>{row.said});

    IconResources::resetInstance();
    service().getQIcon(row.icon);
    EXPECT_EQ(messages.take(), std::vector<std::string>{row.said});
}

INSTANTIATE_TEST_SUITE_P(Cases, Fallback, testing::ValuesIn(fallbackCases), tarn::test::RowName());

TEST_F(IconServiceTest, FallbackIsQuietByDefaultAndRemembersNothingThen)
{
    constexpr std::string_view missing = "/misc/NoSuch.svg";
    {
        InfoMessages messages(false);
        service().getQIcon(missing);
        EXPECT_TRUE(messages.take().empty());
    }
    // Had the quiet call been remembered, turning info on would not make it speak.
    InfoMessages messages(true);
    service().getQIcon(missing);
    EXPECT_EQ(messages.take().size(), 1u);
}

TEST_F(IconServiceTest, IconsThatLoadAndOtherNamesAreNotSaid)
{
    InfoMessages messages(true);
    service().getQIcon("/misc/Lock_16x16.svg");
    service().getQIcon("/service/drawing_16x16.svg");
    service().getImageId("/misc/NoSuch.svg");
    EXPECT_TRUE(messages.take().empty());
    service().getQIcon("/misc/NoSuch.svg");
    service().getQIcon("/misc/NoSuch2.svg");
    EXPECT_EQ(messages.take().size(), 2u);
}

} // namespace
