#include "TableWindowProbe.h"

#include "Resources.h"
#include "Wnd.h"

std::unique_ptr<platform::TableWindow> MakeProbeTableWindow(const std::string& title,
                                                            platform::TableModel& model) {
    static CWnd owner; // a window that is not on the screen: the table window has no owner
    return platform::CreateTableWindow(owner, title, model, {{"关闭", "", {}}}, nullptr);
}

// The probe has no resources of its own.
const ResourceTable& ModuleResources() {
    static const ResourceTable table{};
    return table;
}
