#include "PipeVerdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const std::string kDn15 = "现在的管径为DN15";
const std::string kOver = "水量超过范围!!!";

struct Row {
    double bound;
    const char* text;
};

// Each bound closes its own row; the total just above it falls in the next row.
const Row kRows[] = {
    {0.19, "现在的管径为DN15"},
    {0.734, "现在的管径为DN20"},
    {1.766, "现在的管径为DN25"},
    {2.315, "现在的管径为DN32"},
    {4.522, "现在的管径为DN40"},
    {7.065, "现在的管径为DN50"},
    {16.617, "现在的管径为DN70"},
    {25.321, "现在的管径为DN80"},
    {45.221, "现在的管径为DN100"},
    {50, "供水管管径:DN125\n回水管管径:DN125"},
    {60, "供水管管径:DN125\n回水管管径:DN150"},
    {70, "供水管管径:DN150\n回水管管径:DN150"},
    {80, "供水管管径:DN150\n回水管管径:DN150"},
    {90, "供水管管径:DN150\n回水管管径:DN150"},
    {100, "供水管管径:DN150\n回水管管径:DN200"},
    {150, "供水管管径:DN200\n回水管管径:DN200"},
    {200, "供水管管径:DN200\n回水管管径:DN225"},
    {250, "供水管管径:DN225\n回水管管径:DN250"},
    {300, "供水管管径:DN250\n回水管管径:DN250"},
    {350, "供水管管径:DN250\n回水管管径:DN300"},
    {400, "供水管管径:DN250\n回水管管径:DN300"},
    {450, "供水管管径:DN300\n回水管管径:DN300"},
    {500, "供水管管径:DN300\n回水管管径:DN325"},
    {550, "供水管管径:DN300\n回水管管径:DN325"},
    {600, "供水管管径:DN325\n回水管管径:DN350"},
};

TEST(PipeVerdict, EveryBoundBelongsToTheRowItCloses) {
    constexpr size_t n = std::size(kRows);
    for (size_t i = 0; i < n; ++i) {
        const double bound = kRows[i].bound;
        const double above = std::nextafter(bound, std::numeric_limits<double>::infinity());
        const std::string next = i + 1 < n ? kRows[i + 1].text : kOver;
        EXPECT_EQ(PipeVerdict(bound), std::string(kRows[i].text)) << "at " << bound;
        EXPECT_EQ(PipeVerdict(above), next) << "just above " << bound;
    }
}

TEST(PipeVerdict, DesignExamples) {
    const struct {
        double total;
        const char* text;
    } cases[] = {
        {0.1901, "现在的管径为DN20"},
        {45.23, "供水管管径:DN125\n回水管管径:DN125"},
        {50.5, "供水管管径:DN125\n回水管管径:DN150"},
        {65, "供水管管径:DN150\n回水管管径:DN150"},
        {75, "供水管管径:DN150\n回水管管径:DN150"},
        {85, "供水管管径:DN150\n回水管管径:DN150"},
        {360, "供水管管径:DN250\n回水管管径:DN300"},
        {395, "供水管管径:DN250\n回水管管径:DN300"},
        {600.01, "水量超过范围!!!"},
        {1e300, "水量超过范围!!!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PipeVerdict(c.total), std::string(c.text)) << c.total;
    }
}

TEST(PipeVerdict, ZeroIsReportedAsSuchAndNegativeIsSmallest) {
    EXPECT_EQ(PipeVerdict(0.0), std::string("现在水量为零!"));
    EXPECT_EQ(PipeVerdict(-0.0), std::string("现在水量为零!"));
    EXPECT_EQ(PipeVerdict(-5), kDn15);
    EXPECT_EQ(PipeVerdict(std::numeric_limits<double>::denorm_min()), kDn15);
}

TEST(PipeVerdict, TwoSizeTextsUseOneLineFeedAndAsciiPunctuation) {
    const std::string text = PipeVerdict(49);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text, "\xE4\xBE\x9B\xE6\xB0\xB4\xE7\xAE\xA1\xE7\xAE\xA1\xE5\xBE\x84:DN125\n"
                    "\xE5\x9B\x9E\xE6\xB0\xB4\xE7\xAE\xA1\xE7\xAE\xA1\xE5\xBE\x84:DN125");
}

} // namespace
