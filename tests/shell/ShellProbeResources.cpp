#include "AboutBoxTemplate.h"
#include "StdAfx.h"
#include "resource.h"

extern const unsigned char kMainIcon[];
extern const unsigned long kMainIcon_size;

namespace {
using K = ControlKind;

const DialogTemplate kAbout = AboutBoxTemplate("关于 Probe", "Probe 1.0 版", "探针");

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
