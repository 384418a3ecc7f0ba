// The program's main dialog as a screen reader meets it, through the toolkit's accessibility
// interfaces in-process (no accessibility bus needed): every control's role and name, the
// group box named with each radio button, results as read-only values; message boxes as alerts.

#include "ControlLabels.h"
#include "DialogWindow.h"
#include "ExpectedControls.h"
#include "ModalObserver.h"
#include "MyApp.h"
#include "ShellResources.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using DialogCheck = std::function<void(CDialog&, platform::DialogWindow&)>;

// Runs the program's main dialog; each dialog that opens, in turn, gets the next check inside
// its modal loop and is closed after it.
class MainDialogCheck : public platform::ModalObserver {
public:
    explicit MainDialogCheck(std::function<void(platform::DialogWindow&)> check)
        : MainDialogCheck(std::vector<DialogCheck>{
              [check](CDialog&, platform::DialogWindow& w) { check(w); }}) {}
    explicit MainDialogCheck(std::vector<DialogCheck> checks) : m_checks(std::move(checks)) {
        platform::SetModalObserver(this);
        theApp.InitInstance();
        platform::SetModalObserver(nullptr);
        EXPECT_EQ(m_opened, m_checks.size()) << "dialogs opened";
    }
    void DialogOpened(CDialog& dialog) override {
        QTimer::singleShot(0, [this, &dialog, index = m_opened++] {
            if (index < m_checks.size()) {
                m_checks[index](dialog, *platform::DialogOf(dialog));
            }
            dialog.EndDialog(IDCANCEL);
        });
    }
    void DialogEnded(CDialog&) override {}
    void MessageShown(const std::string&) override {}

private:
    std::vector<DialogCheck> m_checks;
    std::size_t m_opened = 0;
};

QAccessible::Role RoleOf(ExpectedRole role) {
    switch (role) {
    case ExpectedRole::Button:
        return QAccessible::Button;
    case ExpectedRole::CheckBox:
        return QAccessible::CheckBox;
    case ExpectedRole::RadioButton:
        return QAccessible::RadioButton;
    case ExpectedRole::Grouping:
        return QAccessible::Grouping;
    case ExpectedRole::StaticText:
        return QAccessible::StaticText;
    case ExpectedRole::EditableText:
        return QAccessible::EditableText;
    case ExpectedRole::List:
        return QAccessible::List;
    case ExpectedRole::Graphic:
        return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

std::string ExpectedDescription(const ExpectedControl& want) {
    if (want.role == ExpectedRole::RadioButton) {
        return platform::kQuickPickHint;
    }
    return want.description ? want.description : "";
}

std::string LabelledBy(QAccessibleInterface* control) {
    QStringList names;
    for (const auto& [target, relation] : control->relations(QAccessible::Label)) {
        names << target->text(QAccessible::Name);
    }
    return names.join(u'|').toStdString();
}

void CheckControls(platform::DialogWindow& w, const std::vector<ExpectedControl>& table) {
    const auto& controls = w.Controls();
    ASSERT_EQ(controls.size(), table.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ExpectedControl& want = table[i];
        const std::string where =
            "control " + std::to_string(i + 1) + " (id " + std::to_string(controls[i].id) + ")";
        ASSERT_EQ(controls[i].id, want.id) << where;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(controls[i].widget);
        ASSERT_NE(a, nullptr) << where;
        EXPECT_EQ(a->role(), RoleOf(want.role)) << where;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), want.name) << where;
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), ExpectedDescription(want))
            << where;
        EXPECT_EQ(LabelledBy(a), want.group ? want.group : "") << where;
        const QAccessible::State state = a->state();
        EXPECT_FALSE(state.disabled) << where << ": unavailable to a screen reader";
        if (want.role == ExpectedRole::EditableText) {
            EXPECT_EQ(bool(state.readOnly), want.result) << where;
        }
        EXPECT_EQ(bool(state.focusable), !want.result && want.role != ExpectedRole::StaticText &&
                                             want.role != ExpectedRole::Grouping &&
                                             want.role != ExpectedRole::Graphic)
            << where;
    }
}

TEST(Accessibility, EveryControlHasTheRoleAndNameOfTheTable) {
    MainDialogCheck run([](platform::DialogWindow& w) { CheckControls(w, kExpectedControls); });
}

TEST(Accessibility, TheAboutBoxToo) {
    MainDialogCheck run(std::vector<DialogCheck>{
        [](CDialog& main, platform::DialogWindow&) {
            main.SendMessage(WM_SYSCOMMAND, shell::kAboutCommand, 0); // runs the About box
        },
        [](CDialog&, platform::DialogWindow& about) {
            CheckControls(about, kExpectedAboutControls);
        },
    });
}

// A result is read like any text: the whole value, and a selection of it.
TEST(Accessibility, ResultsCanBeReadAndSelected) {
    MainDialogCheck run([](platform::DialogWindow& w) {
        for (const platform::ControlInfo& c : w.Controls()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget);
            if (a->role() != QAccessible::EditableText || !a->state().readOnly) {
                continue;
            }
            QAccessibleTextInterface* text = a->textInterface();
            ASSERT_NE(text, nullptr) << "control " << c.id;
            EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "0");
            text->setSelection(0, 0, 1);
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            EXPECT_EQ(end - start, 1) << "control " << c.id;
        }
    });
}

TEST(Accessibility, MessageBoxesReadAsAlerts) {
    QAccessible::Role role = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            role = QAccessible::queryAccessibleInterface(box)->role();
            box->accept();
        }
    });
    AfxMessageBox("现在水量为零!", 0, 0);
    EXPECT_EQ(role, QAccessible::AlertMessage);
}

} // namespace
