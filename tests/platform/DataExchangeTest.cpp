#include "DialogWindow.h"
#include "ModalRunner.h"
#include "ProbeDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::DialogWindow;

QLineEdit* Edit(DialogWindow& w, int id) { return qobject_cast<QLineEdit*>(w.Control(id)->widget); }

const std::string kNotANumber = "请输入一个数字。";

// Taking the fields in goes in exchange order and stops at the first failure; a converted
// number is stored before its range is checked.
TEST(DataExchange, TakingInFollowsOrderAndStopsAtTheFirstFailure) {
    const struct {
        const char* doubleText;
        const char* floatText;
        BOOL result;
        double doubleAfter;
        float floatAfter;
        std::optional<std::string> message;
        int focus; // the failing field, 0 when none failed
    } cases[] = {
        {"5", "2", TRUE, 5, 2, std::nullopt, 0},
        {"abc", "2", FALSE, 7, 3, kNotANumber, IDC_DOUBLE},   // first field: both unchanged
        {"", "2", FALSE, 7, 3, kNotANumber, IDC_DOUBLE},      // empty is not a number
        {"450", "2", FALSE, 450, 3, "请输入一个介于 0 和 400 之间的数字。", IDC_DOUBLE},
        {"-1", "2", FALSE, -1, 3, "请输入一个介于 0 和 400 之间的数字。", IDC_DOUBLE},
        {"400", "50000", TRUE, 400, 50000, std::nullopt, 0}, // limits are inclusive
        {"5", "x", FALSE, 5, 3, kNotANumber, IDC_FLOAT},
        {"5", "60000", FALSE, 5, 60000, "请输入一个介于 1 和 50000 之间的数字。", IDC_FLOAT},
        {"5", "0.5", FALSE, 5, 0.5f, "请输入一个介于 1 和 50000 之间的数字。", IDC_FLOAT},
        {"5", "1e39", FALSE, 5, 3, kNotANumber, IDC_FLOAT},   // beyond single precision
        {"１２", "3。5", TRUE, 12, 3.5f, std::nullopt, 0},     // typed by a Chinese input method
    };
    for (const auto& c : cases) {
        ProbeDialog dlg;
        ModalRunner runner;
        BOOL result = -1;
        int focus = -1;
        QString selected;
        runner.Run(dlg, [&](DialogWindow& w) {
            w.Control(IDOK)->widget->setFocus();
            Edit(w, IDC_DOUBLE)->setText(QString::fromUtf8(c.doubleText));
            Edit(w, IDC_FLOAT)->setText(QString::fromUtf8(c.floatText));
            Edit(w, IDC_LOCKED)->setText(QStringLiteral("99"));
            result = dlg.UpdateData(TRUE);
            const platform::ControlInfo* f = w.ControlOf(w.focusWidget());
            focus = f ? f->id : 0;
            if (auto* e = qobject_cast<QLineEdit*>(w.focusWidget())) {
                selected = e->selectedText();
            }
        });
        const std::string label = std::string(c.doubleText) + " / " + c.floatText;
        EXPECT_EQ(result, c.result) << label;
        EXPECT_EQ(dlg.m_double, c.doubleAfter) << label;
        EXPECT_EQ(dlg.m_float, c.floatAfter) << label;
        EXPECT_EQ(dlg.m_locked, c.result ? 99.0f : 0.0f) << label << ": later fields not taken in";
        if (c.message) {
            ASSERT_EQ(runner.messages.size(), 1u) << label;
            EXPECT_EQ(runner.messages[0], *c.message) << label;
            EXPECT_EQ(focus, c.focus) << label;
            EXPECT_EQ(selected, QString::fromUtf8(c.focus == IDC_DOUBLE ? c.doubleText : c.floatText))
                << label << ": the failing text is selected";
        } else {
            EXPECT_TRUE(runner.messages.empty()) << label;
            EXPECT_EQ(focus, IDOK) << label;
        }
    }
}

TEST(DataExchange, ShowingWritesEveryMemberWithoutChecks) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        EXPECT_EQ(Edit(w, IDC_DOUBLE)->text(), QStringLiteral("7")) << "shown by OnInitDialog";
        dlg.m_double = 1.0 / 3;
        dlg.m_float = 1.0f / 3;
        dlg.m_locked = 450;
        EXPECT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(Edit(w, IDC_DOUBLE)->text(), QStringLiteral("0.333333333333333"));
        EXPECT_EQ(Edit(w, IDC_FLOAT)->text(), QStringLiteral("0.333333"));
        EXPECT_EQ(Edit(w, IDC_LOCKED)->text(), QStringLiteral("450"));
        dlg.m_double = -1; // out of range: shown all the same
        EXPECT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(Edit(w, IDC_DOUBLE)->text(), QStringLiteral("-1"));
    });
    EXPECT_TRUE(runner.messages.empty());
}

TEST(DataExchange, ShownValuesReadBackUnchanged) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow&) {
        dlg.m_double = 0.1 + 0.2;
        dlg.m_float = 6.94444444f;
        dlg.UpdateData(FALSE);
        dlg.UpdateData(TRUE);
        EXPECT_NEAR(dlg.m_double, 0.3, 1e-15);
        EXPECT_EQ(dlg.m_float, 6.94444f);
    });
}

TEST(DataExchange, ListBindingAttachesAtTheFirstExchange) {
    ProbeDialog dlg;
    EXPECT_FALSE(dlg.m_list.IsAttached());
    EXPECT_EQ(dlg.m_list.AddString("x"), -1);
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow&) {
        ASSERT_TRUE(dlg.m_list.IsAttached());
        EXPECT_EQ(dlg.m_list.AddString("320"), 0);
        EXPECT_EQ(dlg.m_list.AddString("==="), 1);
        EXPECT_EQ(dlg.m_list.GetCount(), 2);
        EXPECT_EQ(dlg.m_list.GetText(0).str(), "320");
        dlg.UpdateData(TRUE);
        EXPECT_EQ(dlg.m_list.GetCount(), 2) << "an exchange leaves the items alone";
        dlg.m_list.ResetContent();
        EXPECT_EQ(dlg.m_list.GetCount(), 0);
    });
    EXPECT_FALSE(dlg.m_list.IsAttached()) << "the control went with its window";
}

// List rows are one font height: a list of 60 dialog units (7.5 rows) holds 7 items unscrolled.
TEST(ListBox, RowsAreOneFontHeight) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        auto* list = qobject_cast<QListWidget*>(w.Control(IDC_LIST)->widget);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 7; ++i) {
            dlg.m_list.AddString(i % 2 ? "===" : "320");
        }
        QApplication::processEvents();
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "7 rows fit";
        EXPECT_EQ(list->visualItemRect(list->item(1)).height(), QFontMetrics(w.font()).height());
        dlg.m_list.AddString("400");
        dlg.m_list.AddString("===");
        QApplication::processEvents();
        EXPECT_GT(list->verticalScrollBar()->maximum(), 0) << "9 rows do not";
    });
}

} // namespace
