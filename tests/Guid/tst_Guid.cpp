// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Base/Id/Guid.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using tarn::Guid;

namespace {

// Tests that a Guid keeps its bytes, how two of them are ordered, and that generated ones do not
// repeat. withBytes builds the operands: it starts from zeros and sets the listed positions, so
// {{1, 1}} has only byte 1 set, to 1. An index must lie within Guid::Bytes, because operator[]
// does not check it.
Guid withBytes(std::initializer_list<std::pair<int, std::uint8_t>> bytes)
{
    Guid::Bytes raw{};
    for (const auto& [index, value] : bytes) {
        raw[static_cast<std::size_t>(index)] = value;
    }
    return Guid(raw);
}

} // namespace

TEST(Guid, DefaultIsAllZero)
{
    const Guid guid;
    EXPECT_TRUE(guid.isNull());
    EXPECT_EQ(guid.bytes(), Guid::Bytes{});
    // Only the last byte is set, so a null test that stops early would fail here.
    EXPECT_FALSE(withBytes({{15, 1}}).isNull());
}

TEST(Guid, KeepsItsBytes)
{
    Guid::Bytes raw{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Multiples of 17 run 0x00, 0x11 up to 0xff for byte 15, all different, so a swapped or
        // lost byte shows.
        raw[i] = static_cast<std::uint8_t>(i * 17);
    }
    EXPECT_EQ(Guid(raw).bytes(), raw);
    EXPECT_EQ(Guid(raw), Guid(raw));
    EXPECT_NE(Guid(raw), Guid());
}

// A pair chosen so that a wrong ordering rule turns it round. In the first row data1 is 1 against
// 256; comparing in memory order would meet byte 0 first, 1 against 0, and put the larger one in
// front.
struct OrderCase {
    const char* name;
    Guid smaller;
    Guid larger;
};

class GuidOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(GuidOrder, SmallerSortsFirst)
{
    const auto& row = GetParam();
    // Less one way, not the other way, and not less than itself: std::set, used further down,
    // depends on such an order.
    EXPECT_TRUE(row.smaller < row.larger);
    EXPECT_FALSE(row.larger < row.smaller);
    EXPECT_FALSE(row.smaller < row.smaller);
}

// The fields are little-endian numbers, so memory order would get the first three rows wrong.
INSTANTIATE_TEST_SUITE_P(
    Fields, GuidOrder,
    testing::Values(
        OrderCase{"data1_is_a_little_endian_number", withBytes({{0, 1}}), withBytes({{1, 1}})},
        OrderCase{"data2_is_a_little_endian_number", withBytes({{4, 0xff}}), withBytes({{5, 1}})},
        OrderCase{"data3_is_a_little_endian_number", withBytes({{6, 0xff}}), withBytes({{7, 1}})},
        OrderCase{"data1_decides_before_data2", withBytes({{4, 0xff}, {5, 0xff}}),
                  withBytes({{0, 1}})},
        OrderCase{"data2_decides_before_data3", withBytes({{6, 0xff}}), withBytes({{4, 1}})},
        OrderCase{"data3_decides_before_data4", withBytes({{8, 0xff}}), withBytes({{6, 1}})},
        OrderCase{"data4_bytes_in_order", withBytes({{15, 0xff}}), withBytes({{8, 1}})},
        OrderCase{"last_byte_is_unsigned", withBytes({{15, 0x7f}}), withBytes({{15, 0x80}})},
        OrderCase{"zero_sorts_first", Guid(), withBytes({{15, 1}})}),
    tarn::test::RowName());

TEST(Guid, GenerateNeverRepeatsAndIsNeverNullAcrossThreads)
{
    constexpr int threadCount = 8;
    constexpr int perThread = 20000;
    std::vector<std::vector<Guid>> generated(threadCount);
    std::vector<std::thread> threads;
    // Each thread fills a bucket of its own, so no lock is needed, and the outer vector has its
    // full size already, so the references stay valid.
    for (auto& bucket : generated) {
        threads.emplace_back([&bucket] {
            for (int i = 0; i < perThread; ++i) {
                bucket.push_back(Guid::generate());
            }
        });
    }
    // The buckets may be read only after the joins, and destroying a thread that was not joined
    // would end the program.
    for (auto& thread : threads) {
        thread.join();
    }

    std::set<Guid> unique;
    for (const auto& bucket : generated) {
        for (const auto& guid : bucket) {
            EXPECT_FALSE(guid.isNull());
            unique.insert(guid);
        }
    }
    // The set drops duplicates, so a single repeat would leave fewer than 8 x 20000 = 160000
    // entries.
    EXPECT_EQ(unique.size(), std::size_t{threadCount} * perThread);
}
