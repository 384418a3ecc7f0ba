#include "BasisTable.h"
#include "DuctBasis.h"
#include "DuctSizing.h"
#include "PipeTable.h"
#include "PipeVerdict.h"
#include "UnitCatalogue.h"
#include "WaterBasis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const BasisTable& Find(const std::vector<BasisTable>& tables, const std::string& title) {
    for (const BasisTable& table : tables) {
        if (table.title == title) {
            return table;
        }
    }
    static const BasisTable none;
    ADD_FAILURE() << "no table " << title;
    return none;
}

void ExpectRectangular(const std::vector<BasisTable>& tables) {
    for (const BasisTable& table : tables) {
        EXPECT_FALSE(table.columns.empty()) << table.title;
        EXPECT_FALSE(table.rows.empty()) << table.title;
        for (const auto& row : table.rows) {
            EXPECT_EQ(row.size(), table.columns.size()) << table.title;
        }
    }
}

TEST(WaterBasis, TablesComeFromTheDataTheToolUses) {
    const auto tables = WaterBasisTables("9.8.7.6");
    ExpectRectangular(tables);

    const BasisTable& verdict = Find(tables, "管径判定");
    const auto bounds = PipeVerdictBounds();
    ASSERT_EQ(verdict.rows.size(), bounds.size() + 2); // zero, the 25 bounds, out of range
    EXPECT_EQ(verdict.rows.front()[2], kZeroVerdictText);
    EXPECT_EQ(verdict.rows.back()[1], "> 600");
    EXPECT_EQ(verdict.rows.back()[2], kOverRangeVerdictText);
    EXPECT_EQ(verdict.rows[1][1], "≤ 0.19");
    EXPECT_EQ(verdict.rows[11],
              (std::vector<std::string>{"11", "50 < Q ≤ 60", "供水管管径:DN125\n回水管管径:DN150",
                                        "DN125", "DN150"}));
    for (size_t i = 0; i < bounds.size(); ++i) {
        EXPECT_EQ(verdict.rows[i + 1][2], bounds[i].text);
    }

    const BasisTable& units = Find(tables, "设备水量");
    ASSERT_EQ(units.rows.size(), kUnits.size());
    EXPECT_EQ(units.rows[0], (std::vector<std::string>{"1", "FP3.5", "风机盘管", "0.4", ""}));
    EXPECT_EQ(units.rows[10],
              (std::vector<std::string>{"11", "DBFP2", "变风量空调器", "5.31", "1.93"}));
    EXPECT_EQ(units.rows[49][1], kUnits[49].caption);
    EXPECT_EQ(units.rows[49][2], "组合式空调机组");

    const BasisTable& pipes = Find(tables, "管道");
    ASSERT_EQ(pipes.rows.size(), kPipeSizes.size());
    EXPECT_EQ(pipes.rows[5][0], "DN50");
    EXPECT_EQ(pipes.rows[5][1], "60.3 × 3.8");
    EXPECT_EQ(pipes.rows[5][2], "52.7");
    const auto& dn325 = pipes.rows[15];
    EXPECT_EQ(dn325[0], "DN325");
    EXPECT_EQ(dn325[1], "");
    EXPECT_EQ(dn325[2], "");
    EXPECT_NE(dn325[3].find("不是标准公称尺寸"), std::string::npos);

    const BasisTable& constants = Find(tables, "常数");
    ASSERT_EQ(constants.rows.size(), 3u);
    EXPECT_EQ(constants.rows[0][2], "999.7");
    EXPECT_EQ(constants.rows[1][2], "1.307×10⁻⁶");
    EXPECT_EQ(constants.rows[2][2], "0.2");

    EXPECT_EQ(Find(tables, "程序").rows[0][1], "9.8.7.6");
}

TEST(DuctBasis, TablesComeFromTheDataTheToolUses) {
    const auto tables = DuctBasisTables("1.0.0.1");
    ExpectRectangular(tables);

    const BasisTable& series = Find(tables, "标准边长系列");
    ASSERT_EQ(series.rows.size(), static_cast<size_t>(kSideCount));
    EXPECT_EQ(series.rows.front()[1], "120");
    EXPECT_EQ(series.rows.back()[1], "2000");

    const BasisTable& presets = Find(tables, "备选风速");
    ASSERT_EQ(presets.rows.size(), kVelocityPresets.size());
    EXPECT_EQ(presets.rows[0], (std::vector<std::string>{"室外空气入口", "4.0"}));
    EXPECT_EQ(presets.rows[3], (std::vector<std::string>{"支风管（水平）", "5.5"}));

    const BasisTable& rows = Find(tables, "七个候选尺寸");
    ASSERT_EQ(rows.rows.size(), static_cast<size_t>(kRowCount));
    EXPECT_EQ(rows.rows[0], (std::vector<std::string>{"1", "side[k−1]", "side[k−2]"}));
    EXPECT_EQ(rows.rows[3], (std::vector<std::string>{"4", "side[k]", "side[k]"}));
    EXPECT_EQ(rows.rows[6], (std::vector<std::string>{"7", "side[k+1]", "side[k−2]"}));

    const BasisTable& rule = Find(tables, "候选尺寸的取法");
    std::string all;
    for (const auto& row : rule.rows) {
        all += row[1] + "\n";
    }
    EXPECT_NE(all.find("k 限制在 2～11"), std::string::npos) << all;
    EXPECT_NE(all.find("s 不超过 160 mm 时 k = 2（候选取自 120～250 mm）"), std::string::npos);
    EXPECT_NE(all.find("s 大于 1600 mm 时 k = 11（候选取自 1000～2000 mm）"), std::string::npos);

    const BasisTable& constants = Find(tables, "常数");
    ASSERT_EQ(constants.rows.size(), 3u);
    EXPECT_EQ(constants.rows[0][2], "1.20");
    EXPECT_EQ(constants.rows[1][2], "15.06×10⁻⁶");
    EXPECT_EQ(constants.rows[2][2], "0.15");

    const BasisTable& formulas = Find(tables, "工程数据的公式");
    EXPECT_EQ(formulas.columns[3], "公式");
    EXPECT_EQ(formulas.rows[0][2], "2");
    EXPECT_NE(formulas.rows[4][3].find("Re < 2000"), std::string::npos);
}

} // namespace
