// Merrisk's main dialog as a screen reader announces it.

#include "ExpectedControls.h"

using R = ExpectedRole;

// clang-format off
const std::vector<ExpectedControl> kExpectedControls{
    {1, R::Button, "累计计算"},
    {2, R::Button, "退   出"},
    {-1, R::StaticText, "风量（m3/h）："},
    {-1, R::StaticText, "风速（ m/s）："},
    {1000, R::EditableText, "风量（m3/h）："},
    {1001, R::EditableText, "风速（ m/s）："},
    {1002, R::EditableText, "候选 4 风速", nullptr, true},
    {1003, R::EditableText, "候选 3 风速", nullptr, true},
    {1005, R::List, "宽", nullptr, true},
    {1006, R::List, "高", nullptr, true},
    {1010, R::EditableText, "候选 5 风速", nullptr, true},
    {1011, R::EditableText, "候选 6 风速", nullptr, true},
    {1012, R::EditableText, "候选 7 风速", nullptr, true},
    {-1, R::StaticText, "m/s："},
    {1013, R::EditableText, "候选 1 风速", nullptr, true},
    {1014, R::EditableText, "候选 2 风速", nullptr, true},
    {-1, R::Grouping, "请输入"},
    {-1, R::StaticText, "宽（mm）×"},
    {-1, R::StaticText, "高（mm）"},
    {-1, R::Grouping, "风管规格"},
    {-1, R::Grouping, "风速 "},
    {1015, R::Button, "关   于"},
    {1016, R::Button, "清   空"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {-1, R::StaticText, "->"},
    {1017, R::EditableText, "总风量：", nullptr, true},
    {-1, R::Grouping, "总风量："},
    {-1, R::Grouping, "备选风速（m/s）"},
    {1018, R::RadioButton, "室外空气入口", "备选风速（m/s）"},
    {1019, R::RadioButton, "风机出口", "备选风速（m/s）"},
    {1020, R::RadioButton, "主风管", "备选风速（m/s）"},
    {1021, R::RadioButton, "支风管（水平）", "备选风速（m/s）"},
    {1022, R::RadioButton, "支风管（垂直）", "备选风速（m/s）"},
};

const std::vector<ExpectedControl> kExpectedAboutControls{
    {-1, R::Graphic, ""},
    {-1, R::StaticText, "Merrisk 1.0 版"},
    {-1, R::StaticText, "风管规格估算，仅供设计参考"},
    {1, R::Button, "确定"},
};
// clang-format on
