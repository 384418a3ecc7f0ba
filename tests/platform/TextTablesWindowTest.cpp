#include "TextTablesWindow.h"
#include "DialogWindow.h"
#include "ModalRunner.h"
#include "ProbeDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::DialogWindow;
using platform::TextTable;

const std::vector<TextTable> kTables{
    {"常数", {"名称", "数值"}, {{"密度", "1.20"}, {"黏度", "15.06×10⁻⁶"}, {"粗糙度", "0.15"}}},
    {"判定", {"上限", "提示"}, {{"≤ 50", "供水管管径:DN125\n回水管管径:DN125"}}},
};

QWidget* WindowTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == title) {
            return w;
        }
    }
    return nullptr;
}

TEST(TextTables, TabSeparatedCellsWithOrWithoutTitles) {
    EXPECT_EQ(platform::TabSeparated(kTables[0], 1, 2, 0, 1, false),
              "黏度\t15.06×10⁻⁶\n粗糙度\t0.15\n");
    EXPECT_EQ(platform::TabSeparated(kTables[1], 0, 0, 0, 1, true),
              "判定\n上限\t提示\n≤ 50\t供水管管径:DN125 回水管管径:DN125\n");
    EXPECT_EQ(platform::TabSeparated(kTables[0], 0, 99, 1, 1, false), "1.20\n15.06×10⁻⁶\n0.15\n");
}

TEST(TextTablesWindow, ShowsEachTableInATabAndCopiesSelectionAndTable) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow&) {
        auto window = platform::CreateTextTablesWindow(dlg, "计算依据 - 探针", kTables);
        EXPECT_FALSE(window->IsShown());
        QWidget* hidden = WindowTitled("计算依据 - 探针");
        EXPECT_TRUE(hidden == nullptr || !hidden->isVisible());
        window->Show();
        ASSERT_TRUE(window->IsShown());
        QWidget* shown = WindowTitled("计算依据 - 探针");
        ASSERT_NE(shown, nullptr);
        // Beside the dialog where the screen has room, and on the screen in any case.
        EXPECT_TRUE(shown->screen()->availableGeometry().contains(shown->frameGeometry()))
            << shown->screen()->availableGeometry().width() << "x"
            << shown->screen()->availableGeometry().height() << " " << shown->frameGeometry().x()
            << "," << shown->frameGeometry().y() << " " << shown->frameGeometry().width() << "x"
            << shown->frameGeometry().height();

        auto* tabs = shown->findChild<QTabWidget*>();
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), "常数");
        auto* table = static_cast<QTableWidget*>(tabs->widget(0));
        EXPECT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->item(1, 1)->text(), "15.06×10⁻⁶");
        EXPECT_FALSE(table->item(1, 1)->flags() & Qt::ItemIsEditable);

        table->setFocus();
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "密度\t1.20\n黏度\t15.06×10⁻⁶\n");

        tabs->setCurrentIndex(1);
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
            if (b->text() == "复制本表") {
                b->click();
            }
        }
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "判定\n上限\t提示\n≤ 50\t供水管管径:DN125 回水管管径:DN125\n");

        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
            if (b->text() == "关闭") {
                b->click();
            }
        }
        EXPECT_FALSE(window->IsShown());
        window->Show(); // shown again, as it was
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(tabs->currentIndex(), 1);
    });
}

} // namespace
