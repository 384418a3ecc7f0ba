#include "StdAfx.h"
#include "resource.h"

extern const unsigned char kMainIcon[];
extern const unsigned long kMainIcon_size;

namespace {
using K = ControlKind;

const DialogTemplate kAbout{
    IDD_ABOUTBOX, ds::Popup | ds::Caption | ds::SysMenu | ds::ModalFrame, 0, 0, 235, 55, "宋体", 9,
    "关于 Probe", LANG_CHINESE_PRC,
    {
        {IDC_STATIC, K::Icon, "128", 11, 17, 20, 20, 0},
        {IDC_STATIC, K::Text, "Probe 1.0 版", 40, 10, 119, 8, cs::NoPrefix | cs::Group},
        {IDOK, K::DefPushButton, "确定", 178, 7, 50, 14, cs::Group | cs::TabStop},
    },
};

const DialogTemplate kMain{
    IDD_MY_DIALOG, ds::Popup | ds::Visible | ds::Caption | ds::SysMenu | ds::ModalFrame, 0, 0,
    120, 60, "宋体", 9, "Probe", LANG_CHINESE_PRC, {},
};
} // namespace

const ResourceTable& ModuleResources() {
    static const ResourceTable table{
        {&kAbout, &kMain},
        {{IDS_ABOUTBOX, "关于 Probe(&A)..."}},
        {{IDR_MAINFRAME, kMainIcon, kMainIcon_size}},
        {},
    };
    return table;
}
