#include "DuctSizing.h"
#include "SizeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct VectorList : SizeList {
    std::vector<std::string> items;
    int resets = 0;
    void ResetContent() override {
        items.clear();
        ++resets;
    }
    void AddString(const char* text) override { items.emplace_back(text); }
};

// The velocity of a row as the tool must compute it: double arithmetic on single operands.
float ExpectedVelocity(float total, double w, double h) {
    return static_cast<float>((double{total} * 1000000.0) / (w * h * 3600.0));
}

struct Fixture : ::testing::Test {
    DuctSizing duct;
    VectorList widths, heights;

    void Size(float airflow, float velocity) {
        duct.m_airflow = airflow;
        duct.m_velocity = velocity;
        duct.SizeDuct(widths, heights);
    }

    // Rows as (width, height) pairs, velocities compared at full single precision.
    void ExpectRows(const std::vector<std::pair<int, int>>& rows) {
        ASSERT_EQ(widths.items.size(), 14u);
        ASSERT_EQ(heights.items.size(), 14u);
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(widths.items[2 * r], std::to_string(rows[r].first)) << "row " << r + 1;
            EXPECT_EQ(heights.items[2 * r], std::to_string(rows[r].second)) << "row " << r + 1;
            EXPECT_EQ(widths.items[2 * r + 1], "===");
            EXPECT_EQ(heights.items[2 * r + 1], "===");
            EXPECT_EQ(duct.RowVelocity(static_cast<int>(r) + 1),
                      ExpectedVelocity(duct.m_totalAirflow, rows[r].first, rows[r].second))
                << "row " << r + 1;
        }
    }

    void ExpectVelocities(const std::vector<double>& sixDigits) {
        for (size_t r = 0; r < sixDigits.size(); ++r) {
            EXPECT_NEAR(duct.RowVelocity(static_cast<int>(r) + 1), sixDigits[r],
                        sixDigits[r] * 5e-6)
                << "row " << r + 1;
        }
    }
};

using DuctSizingTest = Fixture;

TEST_F(DuctSizingTest, WorkedExampleTwoCalculations) {
    Size(2000, 5);
    EXPECT_EQ(duct.m_totalAirflow, 2000.0f);
    EXPECT_EQ(duct.m_area, static_cast<float>(2000.0 / (5.0 * 3600.0)));
    EXPECT_NEAR(duct.m_side, 333.333, 0.001);
    ExpectRows({{320, 250}, {320, 320}, {400, 320}, {400, 400}, {500, 400}, {500, 320},
                {500, 250}});
    ExpectVelocities({6.94444, 5.42535, 4.34028, 3.47222, 2.77778, 3.47222, 4.44444});

    Size(3000, 5);
    EXPECT_EQ(duct.m_totalAirflow, 5000.0f);
    EXPECT_NEAR(duct.m_area, 0.277778, 1e-6);
    EXPECT_NEAR(duct.m_side, 527.046, 0.001);
    ExpectRows({{500, 400}, {500, 500}, {630, 500}, {630, 630}, {800, 630}, {800, 500},
                {800, 400}});
    ExpectVelocities({6.94444, 5.55556, 4.40917, 3.49934, 2.75573, 3.47222, 4.34028});
}

TEST_F(DuctSizingTest, SideIsComputedFromTheStoredArea) {
    Size(600, 4);
    const float area = static_cast<float>(600.0 / (4.0 * 3600.0));
    EXPECT_EQ(duct.m_area, area);
    EXPECT_EQ(duct.m_side, static_cast<float>(std::sqrt(double{area} * 1000000.0)));
    EXPECT_NEAR(duct.m_side, 204.124, 0.001);
    ExpectRows({{200, 160}, {200, 200}, {250, 200}, {250, 250}, {320, 250}, {320, 200},
                {320, 160}});
    ExpectVelocities({5.20833, 4.16667, 3.33333, 2.66667, 2.08333, 2.60417, 3.25521});
}

TEST_F(DuctSizingTest, ExactStandardSideIsItsOwnWindow) {
    const struct {
        float airflow, velocity, side;
        std::vector<std::pair<int, int>> rows;
        std::vector<double> velocities;
    } cases[] = {
        {2880, 5, 400,
         {{320, 250}, {320, 320}, {400, 320}, {400, 400}, {500, 400}, {500, 320}, {500, 250}},
         {10, 7.8125, 6.25, 5, 4, 5, 6.4}},
        {576, 4, 200,
         {{160, 120}, {160, 160}, {200, 160}, {200, 200}, {250, 200}, {250, 160}, {250, 120}},
         {8.33333, 6.25, 5, 4, 3.2, 4, 5.33333}},
        {36864, 4, 1600,
         {{1250, 1000}, {1250, 1250}, {1600, 1250}, {1600, 1600}, {2000, 1600}, {2000, 1250},
          {2000, 1000}},
         {8.192, 6.5536, 5.12, 4, 3.2, 4.096, 5.12}},
    };
    for (const auto& c : cases) {
        DuctSizing fresh;
        duct = fresh;
        Size(c.airflow, c.velocity);
        EXPECT_EQ(duct.m_side, c.side);
        ExpectRows(c.rows);
        ExpectVelocities(c.velocities);
    }
}

TEST_F(DuctSizingTest, WindowIsClampedAtBothEndsOfTheSeries) {
    const std::vector<std::pair<int, int>> lowest{{160, 120}, {160, 160}, {200, 160}, {200, 200},
                                                  {250, 200}, {250, 160}, {250, 120}};
    const std::vector<std::pair<int, int>> highest{
        {1250, 1000}, {1250, 1250}, {1600, 1250}, {1600, 1600},
        {2000, 1600}, {2000, 1250}, {2000, 1000}};
    const struct {
        float airflow, velocity;
        const std::vector<std::pair<int, int>>& rows;
    } cases[] = {
        {368.64f, 4, lowest}, // exactly 160 mm: k would be 1
        {10, 4, lowest},      // far below 120 mm: k would be 0
        {40000, 4, highest},  // between 1600 and 2000 mm: k would be 12
        {50000, 0.5f, highest}, // above 2000 mm: no k in the series
    };
    for (const auto& c : cases) {
        DuctSizing fresh;
        duct = fresh;
        Size(c.airflow, c.velocity);
        ExpectRows(c.rows);
    }
    EXPECT_EQ(DuctSizing::WindowIndex(0), 2);
    EXPECT_EQ(DuctSizing::WindowIndex(160), 2);
    EXPECT_EQ(DuctSizing::WindowIndex(160.0001f), 2);
    EXPECT_EQ(DuctSizing::WindowIndex(1600), 11);
    EXPECT_EQ(DuctSizing::WindowIndex(1600.001f), 11);
    EXPECT_EQ(DuctSizing::WindowIndex(1e30f), 11);
}

TEST_F(DuctSizingTest, NonFiniteSideLeavesListsEmptyAndVelocitiesZero) {
    const struct {
        float total, airflow, velocity;
    } cases[] = {
        {0, -100, 5},                                      // negative total
        {0, 100, -5},                                      // negative velocity
        {std::numeric_limits<float>::max(), 1e38f, 1},     // total overflows to infinity
        {1000, 1000, std::numeric_limits<float>::denorm_min()}, // area overflows
    };
    for (const auto& c : cases) {
        DuctSizing fresh;
        duct = fresh;
        Size(2000, 5); // leave rows behind
        duct.m_totalAirflow = c.total;
        Size(c.airflow, c.velocity);
        EXPECT_TRUE(widths.items.empty());
        EXPECT_TRUE(heights.items.empty());
        for (float v : duct.m_rowVelocity) {
            EXPECT_EQ(v, 0.0f);
        }
        EXPECT_FALSE(std::isfinite(duct.m_side));
        EXPECT_EQ(duct.m_totalAirflow, static_cast<float>(double{c.total} + double{c.airflow}))
            << "the total keeps its new value";
    }
}

TEST_F(DuctSizingTest, ZeroAirflowOrVelocityOnlyEmptiesTheLists) {
    Size(2000, 5);
    const DuctSizing before = duct;
    for (auto [airflow, velocity] : {std::pair{0.0f, 5.0f}, std::pair{2000.0f, 0.0f}}) {
        Size(airflow, velocity);
        EXPECT_TRUE(widths.items.empty());
        EXPECT_TRUE(heights.items.empty());
        EXPECT_EQ(duct.m_totalAirflow, before.m_totalAirflow);
        EXPECT_EQ(duct.m_area, before.m_area);
        EXPECT_EQ(duct.m_side, before.m_side);
        EXPECT_EQ(duct.m_rowVelocity, before.m_rowVelocity);
    }
}

TEST_F(DuctSizingTest, RepeatedCalculationsGrowTheTotalAndMoveUp) {
    float lastSide = 0;
    for (int i = 1; i <= 20; ++i) {
        Size(2000, 5);
        EXPECT_EQ(duct.m_totalAirflow, 2000.0f * i);
        EXPECT_GT(duct.m_side, lastSide);
        lastSide = duct.m_side;
    }
    EXPECT_EQ(widths.items[6], "1600"); // row 4 width: side 1490.7 mm gives k = 11
    EXPECT_EQ(widths.resets, 20);
}

TEST_F(DuctSizingTest, VelocitySlotsFollowTheirFields) {
    Size(2000, 5);
    // IDC_EDIT3 shows row 4, IDC_EDIT8 row 1, IDC_EDIT9 row 2.
    EXPECT_EQ(duct.m_rowVelocity[0], ExpectedVelocity(2000, 400, 400));
    EXPECT_EQ(duct.m_rowVelocity[5], ExpectedVelocity(2000, 320, 250));
    EXPECT_EQ(duct.m_rowVelocity[6], ExpectedVelocity(2000, 320, 320));
}

TEST_F(DuctSizingTest, ClearAndPresets) {
    Size(2000, 5);
    const float area = duct.m_area, side = duct.m_side;
    duct.ClearDuct(widths, heights);
    EXPECT_TRUE(widths.items.empty());
    EXPECT_TRUE(heights.items.empty());
    EXPECT_EQ(duct.m_totalAirflow, 0);
    EXPECT_EQ(duct.m_airflow, 0);
    EXPECT_EQ(duct.m_velocity, 0);
    for (float v : duct.m_rowVelocity) {
        EXPECT_EQ(v, 0.0f);
    }
    EXPECT_EQ(duct.m_area, area);
    EXPECT_EQ(duct.m_side, side);

    const float expected[] = {4.0f, 10.0f, 8.0f, 5.5f, 5.0f};
    for (size_t i = 0; i < kVelocityPresets.size(); ++i) {
        duct.m_airflow = 123;
        duct.ApplyPreset(kVelocityPresets[i]);
        EXPECT_EQ(duct.m_velocity, expected[i]);
        EXPECT_EQ(duct.m_airflow, 123);
        EXPECT_EQ(kVelocityPresets[i].id, 1018 + i);
    }
}

TEST(StandardSides, NumbersMatchTheirTexts) {
    for (const StandardSide& s : kStandardSides) {
        EXPECT_EQ(std::to_string(static_cast<int>(s.mm)), s.text);
    }
    EXPECT_EQ(kStandardSides.front().mm, 120);
    EXPECT_EQ(kStandardSides.back().mm, 2000);
}

} // namespace
