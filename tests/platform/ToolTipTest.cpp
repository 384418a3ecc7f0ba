#include "ToolTip.h"
#include "DialogWindow.h"
#include "ModalRunner.h"
#include "ProbeDialog.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DialogWindow;

// Sends the tooltip event a resting pointer would cause at `pos` of `target`.
void Hover(QWidget* target, QPoint pos) {
    QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

TEST(ToolTip, WorkedOutWhenShownOnDisabledControlsAndListItems) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        dlg.m_list.AddString("120");
        dlg.m_list.AddString("===");
        dlg.m_list.AddString("160");
        std::string state = "first";
        std::vector<int> asked;
        ASSERT_TRUE(platform::SetToolTip(dlg, IDC_LIST, [&](int item) {
            asked.push_back(item);
            return item == 1 ? std::string() : state + " item " + std::to_string(item);
        }));
        ASSERT_TRUE(platform::SetToolTip(dlg, IDC_LOCKED, [&](int item) {
            return "locked " + std::to_string(item) + "\n" + state;
        }));
        EXPECT_FALSE(platform::SetToolTip(dlg, 9999, [](int) { return std::string("x"); }));

        auto* list = static_cast<QListWidget*>(w.Control(IDC_LIST)->widget);
        QWidget* locked = w.Control(IDC_LOCKED)->widget;
        // Both take no click, focus or typing (they stay readable for a screen reader).
        ASSERT_FALSE(platform::IsEnabled(*w.Control(IDC_LIST)));
        ASSERT_FALSE(platform::IsEnabled(*w.Control(IDC_LOCKED)));

        Hover(list->viewport(), list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(QToolTip::text(), "first item 2");
        state = "second"; // the text follows the state at the moment it shows
        Hover(list->viewport(), list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(QToolTip::text(), "second item 0");
        Hover(list->viewport(), list->visualItemRect(list->item(1)).center());
        QTest::qWait(500);                   // the tooltip fades out after a moment
        EXPECT_FALSE(QToolTip::isVisible()); // an empty text shows none
        Hover(list->viewport(), QPoint(2, list->viewport()->height() - 2));
        EXPECT_EQ(asked.back(), -1); // below the last item

        Hover(locked, locked->rect().center());
        EXPECT_EQ(QToolTip::text(), "locked -1\nsecond");

        EXPECT_EQ(platform::ToolTipText(dlg, IDC_LIST, 2), "second item 2");
        EXPECT_EQ(platform::ToolTipText(dlg, IDC_LOCKED), "locked -1\nsecond");
        EXPECT_EQ(platform::ToolTipText(dlg, IDC_DOUBLE), ""); // none set

        // A second call replaces the source rather than adding a second tooltip.
        platform::SetToolTip(dlg, IDC_LOCKED, [](int) { return std::string("replaced"); });
        Hover(locked, locked->rect().center());
        EXPECT_EQ(QToolTip::text(), "replaced");
        QToolTip::hideText();
    });
}

} // namespace
