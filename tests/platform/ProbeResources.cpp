#include "ProbeDialog.h"

extern const unsigned char kProbeIcon[];
extern const unsigned long kProbeIcon_size;

ProbeApp g_probeApp;

namespace {
using K = ControlKind;

const DialogTemplate kProbe{
    IDD_PROBE,
    ds::Popup | ds::Caption | ds::SysMenu | ds::ModalFrame,
    0, 0, 200, 150,
    "宋体", 9,
    "探针",
    LANG_CHINESE_PRC,
    {
        {IDOK, K::DefPushButton, "OK", 10, 130, 40, 14, cs::TabStop},
        {IDCANCEL, K::PushButton, "Cancel", 60, 130, 40, 14, cs::TabStop},
        {IDC_A1, K::AutoRadioButton, "A1", 10, 10, 30, 10, 0},
        {IDC_A2, K::AutoRadioButton, "A2", 10, 20, 30, 10, 0},
        {IDC_STATIC, K::Text, "数值：", 10, 40, 30, 8, cs::Group},
        {IDC_DOUBLE, K::Edit, "", 45, 40, 50, 12, cs::Border | cs::TabStop | cs::AutoHScroll},
        {IDC_B1, K::AutoRadioButton, "B1", 110, 10, 30, 10, 0},
        {IDC_B2, K::AutoRadioButton, "B2", 110, 20, 30, 10, 0},
        {IDC_FLOAT, K::Edit, "", 45, 60, 50, 12, cs::Border | cs::TabStop | cs::AutoHScroll},
        {IDC_LOCKED, K::Edit, "", 45, 80, 50, 12, cs::TabStop | cs::Disabled},
        {IDC_CHECK, K::AutoCheckBox, "Check", 110, 40, 50, 10, cs::TabStop | cs::Group},
        {IDC_OTHER, K::PushButton, "Other", 110, 130, 40, 14, cs::TabStop},
        {IDC_C1, K::AutoRadioButton, "C1", 110, 60, 30, 10, cs::Group},
        {IDC_C2, K::AutoRadioButton, "C2", 110, 70, 30, 10, 0},
        {IDC_LIST, K::ListBox, "", 160, 10, 30, 60, cs::Border | cs::VScroll | cs::TabStop | cs::Disabled},
    },
};

const DialogTemplate kEmpty{IDD_EMPTY, ds::Popup | ds::Caption, 0, 0, 100, 50, "宋体", 9, "空", 0, {}};

} // namespace

const ResourceTable& ModuleResources() {
    static const ResourceTable table{
        {&kProbe, &kEmpty},
        {{101, "关于 Probe(&A)..."}},
        {{128, kProbeIcon, kProbeIcon_size}},
        {},
    };
    return table;
}
