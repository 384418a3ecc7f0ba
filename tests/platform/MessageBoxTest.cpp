#include "AppMain.h"
#include "ProbeDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The real box, as a user sees it: caption, icon, text with its line break, one OK button.
TEST(MessageBox, IsAModalOkBoxCaptionedWithTheProgramName) {
    g_probeApp.m_appName = "Probe";
    QString title, text, clipboard, button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        button = box->buttons().value(0)->text();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        clipboard = QApplication::clipboard()->text();
        box->buttons().value(0)->click();
    });
    EXPECT_EQ(AfxMessageBox("供水管管径:DN125\n回水管管径:DN150", 0, 0), IDOK);
    EXPECT_EQ(title, QStringLiteral("Probe"));
    EXPECT_EQ(text, QStringLiteral("供水管管径:DN125\n回水管管径:DN150"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(button, QStringLiteral("确定"));
    EXPECT_EQ(clipboard, text);
}

TEST(MessageBox, TextThatLooksLikeMarkupIsShownAsIs) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().contains(QStringLiteral("<b>"))) {
                shown = label->text();
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            }
        }
        box->buttons().value(0)->click();
    });
    AfxMessageBox("<b>5</b>");
    EXPECT_EQ(shown, QStringLiteral("<b>5</b>"));
}

TEST(ProgramName, IsTheFileNameWithoutExtension) {
    EXPECT_EQ(platform::ProgramName("/usr/bin/Tolvane"), "Tolvane");
    EXPECT_EQ(platform::ProgramName("C:\\apps\\Merrisk.EXE"), "Merrisk");
    EXPECT_EQ(platform::ProgramName("./build/bin/Tolvane"), "Tolvane");
    EXPECT_EQ(platform::ProgramName(".hidden"), ".hidden");
}

} // namespace
