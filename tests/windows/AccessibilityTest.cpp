// The program's dialogs as a screen reader on Windows meets them: each control's object read
// through Active Accessibility as a screen reader asks for it, its role, name, description and
// state against the same tables as the Linux build's; the About box too.

#include "Accessibility.h"
#include "AccessibleReader.h"
#include "ControlLabels.h"
#include "ExpectedControls.h"
#include "ModalObserver.h"
#include "MyApp.h"
#include "Native.h"
#include "ScriptStateHome.h"
#include "ShellResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using DialogCheck = std::function<void(CDialog& dialog, w32::Window window)>;

// Runs the program's main dialog; each dialog that opens, in turn, gets the next check inside
// its own modal loop and is closed after it.
class DialogChecks : public platform::ModalObserver {
public:
    explicit DialogChecks(std::vector<DialogCheck> checks) : m_checks(std::move(checks)) {
        platform::SetModalObserver(this);
        theApp.InitInstance();
        platform::SetModalObserver(nullptr);
        EXPECT_EQ(m_opened, m_checks.size()) << "dialogs opened";
    }
    void DialogOpened(CDialog& dialog) override {
        w32::PostScriptStep(dialog.Native()->hwnd, static_cast<long long>(m_opened++));
    }
    void StepPosted(CDialog& dialog, long long token) override {
        const auto index = static_cast<std::size_t>(token);
        if (index < m_checks.size()) {
            m_checks[index](dialog, dialog.Native()->hwnd);
        }
        dialog.EndDialog(IDCANCEL);
    }
    void DialogEnded(CDialog&) override {}
    void MessageShown(const std::string&) override {}

private:
    std::vector<DialogCheck> m_checks;
    std::size_t m_opened = 0;
};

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

void CheckControls(w32::Window dialog, const std::vector<ExpectedControl>& table) {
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

TEST(Accessibility, EveryControlHasTheRoleNameAndStateOfTheTable) {
    DialogChecks run(
        {[](CDialog&, w32::Window dialog) { CheckControls(dialog, kExpectedControls); }});
}

TEST(Accessibility, TheAboutBoxToo) {
    DialogChecks run({
        [](CDialog& main, w32::Window) {
            main.SendMessage(WM_SYSCOMMAND, shell::kAboutCommand, 0); // runs the About box
        },
        [](CDialog&, w32::Window about) { CheckControls(about, kExpectedAboutControls); },
    });
}

} // namespace

int main(int argc, char** argv) {
    platform::ScriptStateHome stateHome; // never the user's calculation
    w32::UsePrivateDesktop();            // beside other tests, each its own active window
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
