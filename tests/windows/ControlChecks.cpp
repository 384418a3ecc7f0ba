#include "ControlChecks.h"

#include "Accessibility.h"
#include "AccessibleReader.h"
#include "ControlLabels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SystemRole RoleOf(ExpectedRole role) {
    switch (role) {
    case ExpectedRole::Button:
        return SystemRole::PushButton;
    case ExpectedRole::CheckBox:
        return SystemRole::CheckButton;
    case ExpectedRole::RadioButton:
        return SystemRole::RadioButton;
    case ExpectedRole::Grouping:
        return SystemRole::Grouping;
    case ExpectedRole::StaticText:
        return SystemRole::StaticText;
    case ExpectedRole::EditableText:
        return SystemRole::Text;
    case ExpectedRole::List:
        return SystemRole::List;
    case ExpectedRole::Graphic:
        return SystemRole::Graphic;
    }
    return SystemRole::Other;
}

std::string ExpectedDescription(const ExpectedControl& want) {
    if (want.role == ExpectedRole::RadioButton) {
        return platform::kQuickPickHint;
    }
    return want.description ? want.description : "";
}

} // namespace

void CheckControls(void* dialog, const std::vector<ExpectedControl>& table) {
    const std::vector<w32::Window> controls = w32::ChildWindows(dialog);
    ASSERT_EQ(controls.size(), table.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ExpectedControl& want = table[i];
        const int id = w32::ControlId(controls[i]);
        const std::string where =
            "control " + std::to_string(i + 1) + " (id " + std::to_string(want.id) + ")";
        ASSERT_EQ(id & 0xFFFF, want.id & 0xFFFF) << where;
        const AccessibleView seen = ReadAccessible(controls[i]);
        ASSERT_TRUE(seen.found) << where;
        EXPECT_EQ(seen.role, RoleOf(want.role)) << where << ": ROLE_SYSTEM " << seen.roleCode;
        EXPECT_EQ(seen.name, want.name) << where;
        EXPECT_EQ(seen.description, ExpectedDescription(want)) << where;
        EXPECT_FALSE(seen.unavailable) << where << ": unavailable to a screen reader";
        if (want.role == ExpectedRole::EditableText) {
            EXPECT_EQ(seen.readOnly, want.result) << where;
        }
        EXPECT_EQ(seen.focusable, !want.result && want.role != ExpectedRole::StaticText &&
                                      want.role != ExpectedRole::Grouping &&
                                      want.role != ExpectedRole::Graphic)
            << where;
        if (want.result && want.role == ExpectedRole::EditableText) {
            EXPECT_EQ(seen.value, "0") << where << ": a result is read as the field shows it";
        }
    }
}
