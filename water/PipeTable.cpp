#include "PipeTable.h"

namespace {

// Welded pipe: GB/T 3091 "低压流体输送用焊接钢管", the ordinary (not thickened) wall.
constexpr const char* kWelded = "GB/T 3091 低压流体输送用焊接钢管（普通钢管）";
constexpr const char* kWeldedDn70 =
    "GB/T 3091 低压流体输送用焊接钢管（普通钢管）；DN70 是 DN65 的旧称，按 DN65";
// Seamless pipe for the larger sizes: GB/T 8163 "输送流体用无缝钢管", dimensions after
// GB/T 17395.
constexpr const char* kSeamless = "GB/T 8163 输送流体用无缝钢管（尺寸按 GB/T 17395）";

constexpr const char* kWeldedChecked =
    "外径与壁厚与公开资料中注明 GB/T 3091-2015 的尺寸表一致；未对照标准原文";
constexpr const char* kSeamlessChecked =
    "外径与公开资料中按 HG/T 20553 系列 II 列出的 DN 与外径一致（219、273、325、377）；"
    "壁厚未能以来源核实";

} // namespace

// The values the tool assumes; `checked` says for each row what a source confirms. Where the
// source found disagrees, the row says so and keeps the assumed value rather than pick one.
const std::array<PipeSize, kPipeSizeCount> kPipeSizes{{
    {15, 21.3, 2.8, kWelded, kWeldedChecked},
    {20, 26.9, 2.8, kWelded, kWeldedChecked},
    {25, 33.7, 3.2, kWelded, kWeldedChecked},
    {32, 42.4, 3.5, kWelded, kWeldedChecked},
    {40, 48.3, 3.5, kWelded, kWeldedChecked},
    {50, 60.3, 3.8, kWelded, kWeldedChecked},
    {70, 76.1, 4.0, kWeldedDn70, kWeldedChecked},
    {80, 88.9, 4.0, kWelded, kWeldedChecked},
    {100, 114.3, 4.0, kWelded,
     "外径与公开资料中注明 GB/T 3091-2015 的尺寸表一致；壁厚未能核实：该表给出 4.5 mm"},
    {125, 139.7, 4.0, kWelded,
     "外径与公开资料中注明 GB/T 3091-2015 的尺寸表一致；壁厚未能核实：该表给出 4.5 mm"},
    {150, 168.3, 4.5, kWelded,
     "外径与公开资料中注明 GB/T 3091-2015 的尺寸表一致；壁厚未能核实：该表给出 5.0 mm"},
    {200, 219, 6, kSeamless, kSeamlessChecked},
    {225, 245, 7, kSeamless,
     "未能核实：DN225 不在所查的 DN 系列中（其中 DN200 之后是 DN250），外径与壁厚均无来源确认"},
    {250, 273, 7, kSeamless, kSeamlessChecked},
    {300, 325, 8, kSeamless, kSeamlessChecked},
    {325, 0, 0, "无：DN325 不是标准公称尺寸",
     "325 mm 是 DN300 无缝钢管的外径，不是公称尺寸；不给出管道数据"},
    {350, 377, 9, kSeamless, kSeamlessChecked},
}};

const PipeSize* FindPipeSize(int dn) {
    for (const PipeSize& size : kPipeSizes) {
        if (size.dn == dn) {
            return &size;
        }
    }
    return nullptr;
}
