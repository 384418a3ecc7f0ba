#include "ToolkitTranslation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList EditMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().split(u'\t')[0];
        }
    }
    return texts;
}

// An edit field's own menu speaks the user's Chinese, from Qt's own translation; other
// languages keep the toolkit's English, and the translation leaves with its translator.
TEST(ToolkitTranslation, EditMenusAreChineseOnAChineseSystemOnly) {
    const QStringList english = EditMenuTexts();
    ASSERT_TRUE(english.contains(QStringLiteral("&Copy")));

    EXPECT_EQ(platform::InstallToolkitTranslation(QLocale(QLocale::German)), nullptr);
    EXPECT_EQ(platform::InstallToolkitTranslation(QLocale(QLocale::C)), nullptr);
    {
        const auto chinese = platform::InstallToolkitTranslation(QLocale(QStringLiteral("zh_CN")));
        ASSERT_NE(chinese, nullptr) << "qtbase_zh_CN.qm (qt6-translations-l10n) is not installed";
        const QStringList texts = EditMenuTexts();
        EXPECT_TRUE(texts.contains(QStringLiteral("复制(&C)"))) << texts.join(u',').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("粘贴(&P)")));
    }
    EXPECT_EQ(EditMenuTexts(), english);
}

} // namespace
