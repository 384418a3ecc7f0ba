#pragma once

#include "Platform.h"
#include "ShellResources.h"

// The About box's template, the same in both programs but for its texts: the title ("关于 " and
// the program's name), the name and version line, and a notice line.
// clang-format off
inline DialogTemplate AboutBoxTemplate(const char* title, const char* nameAndVersion,
                                       const char* notice) {
    using K = ControlKind;
    return DialogTemplate{
        shell::kAboutBoxTemplate,
        ds::Popup | ds::Caption | ds::SysMenu | ds::ModalFrame,
        0, 0, 235, 55,
        "宋体", 9,
        title,
        LANG_CHINESE_PRC,
        {
            {IDC_STATIC, K::Icon, "128", 11, 17, 20, 20, 0},
            {IDC_STATIC, K::Text, nameAndVersion, 40, 10, 119, 8, cs::NoPrefix | cs::Group},
            {IDC_STATIC, K::Text, notice, 40, 25, 119, 8, cs::Group},
            {IDOK, K::DefPushButton, "确定", 178, 7, 50, 14, cs::Group | cs::TabStop},
        },
    };
}
// clang-format on
