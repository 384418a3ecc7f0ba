// Tolvane's resources: dialog templates in dialog units, the About menu string, the icon and
// the version data.

#include "AboutBoxTemplate.h"
#include "StdAfx.h"
#include "Version.h"
#include "resource.h"

extern const unsigned char kMainIcon[];
extern const unsigned long kMainIcon_size;

// Resource tables keep the layout of a resource script.
// clang-format off
namespace {

using K = ControlKind;

const DialogTemplate kAboutBox =
    AboutBoxTemplate("关于 Tolvane", "Tolvane 1.0 版", "水管管径估算，仅供设计参考");

const DialogTemplate kMainDialog{
    IDD_MY_DIALOG,
    ds::Popup | ds::Visible | ds::Caption | ds::SysMenu | ds::ModalFrame | ds::AppWindow,
    0, 0, 322, 201,
    "宋体", 9,
    "Quillmark",
    LANG_CHINESE_PRC,
    {
        {IDOK, K::DefPushButton, "加入", 14, 180, 56, 14, cs::TabStop},
        {IDCANCEL, K::PushButton, "关闭", 260, 180, 56, 14, cs::TabStop},
        {IDC_RADIO1, K::AutoRadioButton, "FP3.5", 20, 30, 36, 10, 0},
        {IDC_RADIO2, K::AutoRadioButton, "FP5", 20, 40, 28, 10, 0},
        {IDC_RADIO3, K::AutoRadioButton, "FP6.3", 20, 50, 36, 10, 0},
        {IDC_RADIO4, K::AutoRadioButton, "FP7.1", 20, 60, 36, 10, 0},
        {IDC_RADIO5, K::AutoRadioButton, "FP8", 20, 70, 28, 10, 0},
        {IDC_RADIO6, K::AutoRadioButton, "FP10", 20, 80, 40, 10, 0},
        {IDC_RADIO7, K::AutoRadioButton, "FP12.5", 20, 90, 40, 10, 0},
        {IDC_RADIO8, K::AutoRadioButton, "FP14", 20, 100, 32, 10, 0},
        {IDC_RADIO9, K::AutoRadioButton, "FP16", 20, 110, 32, 10, 0},
        {IDC_RADIO10, K::AutoRadioButton, "FP20", 20, 120, 32, 10, 0},
        {IDC_RADIO11, K::AutoRadioButton, "DBFP2", 70, 30, 36, 10, 0},
        {IDC_RADIO12, K::AutoRadioButton, "DBFP2.5", 70, 40, 44, 10, 0},
        {IDC_RADIO13, K::AutoRadioButton, "DBFP3", 70, 50, 44, 8, 0},
        {IDC_RADIO14, K::AutoRadioButton, "DBFP4", 70, 60, 44, 8, 0},
        {IDC_RADIO15, K::AutoRadioButton, "DBFP5", 70, 70, 36, 10, 0},
        {IDC_RADIO16, K::AutoRadioButton, "DBFP6", 70, 80, 36, 10, 0},
        {IDC_RADIO17, K::AutoRadioButton, "DBFP8", 70, 90, 36, 10, 0},
        {IDC_RADIO18, K::AutoRadioButton, "DBFP10", 70, 100, 40, 10, 0},
        {IDC_RADIO19, K::AutoRadioButton, "DBFP12", 70, 110, 40, 10, 0},
        {IDC_RADIO20, K::AutoRadioButton, "DBFP15", 70, 120, 40, 10, 0},
        {IDC_RADIO21, K::AutoRadioButton, "BFP2", 120, 30, 32, 10, 0},
        {IDC_RADIO22, K::AutoRadioButton, "BFP3", 120, 40, 32, 10, 0},
        {IDC_STATIC, K::GroupBox, "选择要加入的设备", 10, 20, 240, 120, 0},
        {IDC_BUTTON1, K::PushButton, "关于？", 177, 180, 54, 14, cs::TabStop},
        {IDC_EDIT1, K::Edit, "", 60, 150, 44, 12,
         cs::Border | cs::Right | cs::AutoHScroll | cs::TabStop},
        {IDC_STATIC, K::Text, "输入水量：", 10, 150, 41, 8, cs::Group},
        {IDC_RADIO23, K::AutoRadioButton, "BFP4", 120, 50, 32, 10, 0},
        {IDC_RADIO24, K::AutoRadioButton, "BFP5", 120, 60, 32, 10, 0},
        {IDC_RADIO25, K::AutoRadioButton, "BFP6", 120, 70, 32, 10, 0},
        {IDC_RADIO26, K::AutoRadioButton, "BFP7.5", 120, 80, 40, 10, 0},
        {IDC_RADIO27, K::AutoRadioButton, "BFP8", 120, 90, 32, 10, 0},
        {IDC_RADIO28, K::AutoRadioButton, "BFP9", 120, 100, 32, 10, 0},
        {IDC_RADIO29, K::AutoRadioButton, "BFP10", 120, 110, 36, 10, 0},
        {IDC_RADIO30, K::AutoRadioButton, "BFP12", 120, 120, 36, 10, 0},
        {IDC_RADIO31, K::AutoRadioButton, "BFP15", 160, 30, 36, 10, 0},
        {IDC_RADIO32, K::AutoRadioButton, "BFP16", 160, 40, 36, 10, 0},
        {IDC_RADIO33, K::AutoRadioButton, "BFP18", 160, 50, 36, 10, 0},
        {IDC_RADIO34, K::AutoRadioButton, "BFP22", 160, 60, 36, 10, 0},
        {IDC_RADIO35, K::AutoRadioButton, "BFP24", 160, 70, 36, 10, 0},
        {IDC_RADIO36, K::AutoRadioButton, "BFP27", 160, 80, 36, 10, 0},
        {IDC_RADIO37, K::AutoRadioButton, "BFP30", 160, 90, 36, 10, 0},
        {IDC_RADIO38, K::AutoRadioButton, "BFP36", 160, 100, 36, 10, 0},
        {IDC_RADIO39, K::AutoRadioButton, "ZK-10", 160, 110, 36, 10, 0},
        {IDC_RADIO40, K::AutoRadioButton, "ZK-15", 160, 120, 36, 10, 0},
        {IDC_RADIO41, K::AutoRadioButton, "ZK-20", 200, 30, 36, 10, 0},
        {IDC_RADIO42, K::AutoRadioButton, "ZK-25", 200, 40, 36, 10, 0},
        {IDC_RADIO43, K::AutoRadioButton, "ZK-30", 200, 50, 36, 10, 0},
        {IDC_RADIO44, K::AutoRadioButton, "ZK-40", 200, 60, 36, 10, 0},
        {IDC_RADIO45, K::AutoRadioButton, "ZK-50", 200, 70, 36, 10, 0},
        {IDC_RADIO46, K::AutoRadioButton, "ZK-60", 200, 80, 36, 10, 0},
        {IDC_RADIO47, K::AutoRadioButton, "ZK-80", 200, 90, 36, 10, 0},
        {IDC_RADIO48, K::AutoRadioButton, "ZK-100", 200, 100, 40, 10, 0},
        {IDC_RADIO49, K::AutoRadioButton, "ZK-120", 200, 110, 40, 10, 0},
        {IDC_RADIO50, K::AutoRadioButton, "ZK-140", 200, 120, 40, 10, 0},
        {IDC_RADIO51, K::AutoRadioButton, "全新风", 260, 30, 40, 10, cs::Group},
        {IDC_RADIO52, K::AutoRadioButton, "混合风", 260, 40, 40, 10, 0},
        {IDC_STATIC, K::GroupBox, "送风类型", 250, 20, 60, 40, 0},
        {IDC_CHECK1, K::AutoCheckBox, "直接选择设备", 10, 5, 64, 10, cs::TabStop},
        {IDC_STATIC, K::Text, "立方米/时", 110, 150, 37, 10, cs::VCenter | cs::Group},
        {IDC_BUTTON2, K::PushButton, "清空数据", 97, 179, 50, 14, cs::TabStop},
        {IDC_STATIC, K::Text, "总水量：", 176, 150, 33, 8, cs::Group},
        {IDC_EDIT2, K::Edit, "", 211, 149, 47, 12,
         cs::Right | cs::AutoHScroll | cs::Disabled | cs::TabStop},
        {IDC_STATIC, K::Text, "立方米/时", 265, 149, 37, 10, cs::VCenter | cs::Group},
    },
};

} // namespace
// clang-format on

const ResourceTable& ModuleResources() {
    static const ResourceTable table{
        {&kAboutBox, &kMainDialog},
        {{IDS_ABOUTBOX, "关于 Tolvane(&A)..."}},
        {{IDR_MAINFRAME, kMainIcon, kMainIcon_size}},
        {HVAC_VERSION_COMMAS, HVAC_VERSION_COMMAS, "Tolvane", "Tolvane.EXE", "Tolvane 应用程序",
         "Tolvane 应用程序", "仅供暖通空调设计参考使用"},
        {},
        "org.hvactools.Tolvane",
    };
    return table;
}
