#include "UnitCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(UnitCatalogue, IdsAreUniqueAndSkipTheOtherControls) {
    std::set<unsigned> ids;
    for (const UnitEntry& e : kUnits) {
        EXPECT_TRUE(ids.insert(e.id).second) << "duplicate id " << e.id;
        EXPECT_GE(e.id, 1000u);
        EXPECT_LE(e.id, 1051u);
    }
    EXPECT_EQ(ids.count(1022), 0u);
    EXPECT_EQ(ids.count(1023), 0u);
    EXPECT_EQ(ids.size(), 50u);
}

TEST(UnitCatalogue, SymbolsFollowHandlerOrderAndIdsRise) {
    for (size_t i = 0; i < kUnits.size(); ++i) {
        EXPECT_EQ(std::string(kUnits[i].symbol), "IDC_RADIO" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_GT(kUnits[i].id, kUnits[i - 1].id);
        }
    }
}

TEST(UnitCatalogue, FamiliesAndSampleFlows) {
    std::map<UnitFamily, int> counts;
    for (const UnitEntry& e : kUnits) {
        ++counts[e.family];
        EXPECT_GT(e.flow, 0) << e.caption;
        if (e.family == UnitFamily::VariableAirVolume) {
            EXPECT_GT(e.mixedFlow, 0) << e.caption;
        }
    }
    EXPECT_EQ(counts[UnitFamily::FanCoil], 10);
    EXPECT_EQ(counts[UnitFamily::VariableAirVolume], 28);
    EXPECT_EQ(counts[UnitFamily::AirHandling], 12);

    const struct {
        const char* caption;
        unsigned id;
        double flow;
        double mixed;
    } samples[] = {
        {"FP3.5", 1000, 0.4, 0},       {"FP6.3", 1002, 0.7, 0},      {"FP7.1", 1003, 0.7, 0},
        {"FP20", 1009, 2.2, 0},        {"DBFP2", 1010, 5.31, 1.93},  {"DBFP10", 1017, 16.3, 10.31},
        {"BFP3", 1021, 7.92, 3.24},    {"BFP4", 1024, 11.52, 4.68},  {"BFP8", 1028, 11.16, 8.64},
        {"BFP36", 1039, 42, 36.1},     {"ZK-10", 1040, 10.4, 0},     {"ZK-50", 1046, 49, 0},
        {"ZK-140", 1051, 129.6, 0},
    };
    for (const auto& s : samples) {
        const UnitEntry* found = nullptr;
        for (const UnitEntry& e : kUnits) {
            if (std::string(e.caption) == s.caption) {
                found = &e;
            }
        }
        ASSERT_NE(found, nullptr) << s.caption;
        EXPECT_EQ(found->id, s.id) << s.caption;
        EXPECT_EQ(found->flow, s.flow) << s.caption;
        if (found->family == UnitFamily::VariableAirVolume) {
            EXPECT_EQ(found->mixedFlow, s.mixed) << s.caption;
        }
    }
}

TEST(UnitCatalogue, AirSupplyButtons) {
    EXPECT_EQ(std::string(kAirSupplyButtons[0].caption), "全新风");
    EXPECT_EQ(kAirSupplyButtons[0].id, 1052);
    EXPECT_EQ(std::string(kAirSupplyButtons[1].caption), "混合风");
    EXPECT_EQ(kAirSupplyButtons[1].id, 1053);
}

} // namespace
