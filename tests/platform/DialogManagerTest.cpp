#include "DialogWindow.h"
#include "Icons.h"
#include "ModalRunner.h"
#include "Native.h"
#include "ProbeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QBuffer>
#include <QImageReader>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The two programs' icons, embedded by the build (the probe's own is Tolvane's).
extern const unsigned char kProbeIcon[];
extern const unsigned long kProbeIcon_size;
extern const unsigned char kMerriskIcon[];
extern const unsigned long kMerriskIcon_size;

namespace {

using platform::DialogWindow;

QWidget* W(DialogWindow& w, int id) { return w.Control(id)->widget; }
bool Marked(DialogWindow& w, int id) { return static_cast<QAbstractButton*>(W(w, id))->isChecked(); }
void Click(DialogWindow& w, int id) {
    QTest::mouseClick(W(w, id), Qt::LeftButton, Qt::NoModifier, W(w, id)->rect().center());
}
int Focused(DialogWindow& w) {
    const platform::ControlInfo* info = w.ControlOf(w.focusWidget());
    return info ? info->id : 0;
}
void Key(DialogWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key, mods);
}

TEST(DialogUnits, ControlsAndClientAreaFollowTheFont) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [](DialogWindow& w) {
        const platform::DialogUnits& u = w.Units();
        const QFontMetrics fm(w.font());
        const int letters = fm.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        EXPECT_EQ(u.baseX, (letters / 26 + 1) / 2);
        EXPECT_EQ(u.baseY, fm.height());
        EXPECT_EQ(w.size(), QSize(u.X(200), u.Y(150)));
        EXPECT_EQ(W(w, IDC_DOUBLE)->geometry(), QRect(u.X(45), u.Y(40), u.X(50), u.Y(12)));
        EXPECT_EQ(u.X(4), u.baseX);
        EXPECT_EQ(u.Y(8), u.baseY);
    });
}

TEST(DialogUnits, SongFaceFallsBackToAnInstalledCjkFont) {
    const QFont font = platform::DialogFont("宋体", 9);
    const QFontMetrics fm(font);
    for (char32_t c : {U'宋', U'体', U'径', U'风'}) {
        EXPECT_TRUE(fm.inFontUcs4(c)) << "no glyph for U+" << std::hex << unsigned(c) << " in "
                                      << QFontInfo(font).family().toStdString();
    }
    EXPECT_EQ(QFontInfo(font).pointSize(), 9);
}

TEST(DialogManager, RadioButtonsClearOnlyTheirOwnGroup) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        EXPECT_FALSE(Marked(w, IDC_A1) || Marked(w, IDC_B1) || Marked(w, IDC_C1));
        Click(w, IDC_A1);
        Click(w, IDC_B1); // another group: A1 stays marked
        EXPECT_TRUE(Marked(w, IDC_A1));
        EXPECT_TRUE(Marked(w, IDC_B1));
        Click(w, IDC_A2); // same group as A1
        EXPECT_FALSE(Marked(w, IDC_A1));
        EXPECT_TRUE(Marked(w, IDC_A2));
        EXPECT_TRUE(Marked(w, IDC_B1));
        Click(w, IDC_C2);
        EXPECT_TRUE(Marked(w, IDC_C2));
        EXPECT_TRUE(Marked(w, IDC_A2));
        // A click on a marked button keeps it marked and notifies again.
        Click(w, IDC_B1);
        Click(w, IDC_B1);
        EXPECT_TRUE(Marked(w, IDC_B1));
    });
    EXPECT_EQ(dlg.clicks[IDC_A1], 1);
    EXPECT_EQ(dlg.clicks[IDC_A2], 1);
    EXPECT_EQ(dlg.clicks[IDC_B1], 3);
}

TEST(DialogManager, CheckBoxTogglesItselfAndNotifiesEveryClick) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        Click(w, IDC_CHECK);
        EXPECT_TRUE(Marked(w, IDC_CHECK));
        Click(w, IDC_CHECK);
        EXPECT_FALSE(Marked(w, IDC_CHECK));
        Key(w, Qt::Key_Space); // the focused box toggles by Space as well
        EXPECT_TRUE(Marked(w, IDC_CHECK));
    });
    EXPECT_EQ(dlg.clicks[IDC_CHECK], 3);
}

TEST(DialogManager, TabOrderFollowsTheTemplateSkippingDisabledAndNonStops) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        EXPECT_EQ(Focused(w), IDOK) << "the first tab stop has the focus at the start";
        const int forward[] = {IDCANCEL, IDC_DOUBLE, IDC_FLOAT, IDC_CHECK, IDC_OTHER, IDOK};
        for (int id : forward) {
            Key(w, Qt::Key_Tab);
            EXPECT_EQ(Focused(w), id);
        }
        const int backward[] = {IDC_OTHER, IDC_CHECK, IDC_FLOAT};
        for (int id : backward) {
            Key(w, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(w), id);
        }
        Click(w, IDC_B2); // not a tab stop, yet a click focuses it
        EXPECT_EQ(Focused(w), IDC_B2);
        Click(w, IDC_LOCKED); // disabled: takes nothing
        EXPECT_EQ(Focused(w), IDC_B2);
    });
}

TEST(DialogManager, EnterPressesTheFocusedButtonOrTheDefault) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        Key(w, Qt::Key_Return); // focus on OK at the start
        EXPECT_EQ(dlg.okPresses, 1);
        Click(w, IDC_DOUBLE);
        Key(w, Qt::Key_Return); // an edit field: the default button
        EXPECT_EQ(dlg.okPresses, 2);
        Click(w, IDC_CHECK);
        Key(w, Qt::Key_Enter); // a check box: the default button
        EXPECT_EQ(dlg.okPresses, 3);
        Click(w, IDC_OTHER);
        Key(w, Qt::Key_Return); // a push button: that button
        EXPECT_EQ(dlg.okPresses, 3);
        EXPECT_EQ(dlg.clicks[IDC_OTHER], 2);
        EXPECT_TRUE(dlg.IsRunning());
    });
}

TEST(DialogManager, CancelPathsEndTheModalRunWithCancel) {
    const struct {
        const char* how;
        std::function<void(DialogWindow&)> act;
    } cases[] = {
        {"Escape", [](DialogWindow& w) { Key(w, Qt::Key_Escape); }},
        {"cancel button", [](DialogWindow& w) { Click(w, IDCANCEL); }},
        {"Enter on the cancel button",
         [](DialogWindow& w) {
             Key(w, Qt::Key_Tab);
             Key(w, Qt::Key_Return);
         }},
        {"close box", [](DialogWindow& w) { w.close(); }},
        {"system menu close", [](DialogWindow& w) { w.Owner().SendMessage(WM_SYSCOMMAND, SC_CLOSE); }},
    };
    for (const auto& c : cases) {
        ProbeDialog dlg;
        ModalRunner runner;
        bool endedByAction = false;
        const INT_PTR result = runner.Run(dlg, [&](DialogWindow& w) {
            c.act(w);
            endedByAction = !dlg.IsRunning();
        });
        EXPECT_TRUE(endedByAction) << c.how;
        EXPECT_EQ(result, IDCANCEL) << c.how;
        EXPECT_EQ(dlg.okPresses, 0) << c.how;
    }
}

TEST(DialogManager, BaseOkEndsWithOkWhenTheFieldsPass) {
    struct PlainDialog : CDialog {
        PlainDialog() : CDialog(IDD_EMPTY) {}
    } dlg;
    ModalRunner runner;
    EXPECT_EQ(runner.Run(dlg, [&](DialogWindow&) { dlg.SendMessage(WM_COMMAND, IDOK); }), IDOK);
}

TEST(DialogManager, MissingTemplateFailsTheModalRun) {
    struct Missing : CDialog {
        Missing() : CDialog(999) {}
    } dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST(MessageMaps, UnhandledCommandsReachTheApplication) {
    ProbeDialog dlg;
    ModalRunner runner;
    const int before = g_probeApp.unhandledCommands;
    runner.Run(dlg, [&](DialogWindow&) {
        dlg.SendMessage(WM_COMMAND, ID_UNHANDLED);
        dlg.SendMessage(WM_COMMAND, ID_HELP);
        dlg.SendMessage(WM_COMMAND, IDC_OTHER); // the dialog's own entry
    });
    EXPECT_EQ(g_probeApp.unhandledCommands, before + 1);
    EXPECT_EQ(g_probeApp.helpCommands, 1);
    EXPECT_EQ(dlg.clicks[IDC_OTHER], 1);
}

TEST(MessageMaps, DerivedEntriesComeBeforeTheBase) {
    struct OverridingOk : CDialog {
        OverridingOk() : CDialog(IDD_EMPTY) {}
        int own = 0;
        void OnOwnOk() { ++own; }
        const MessageMap* GetMessageMap() const override {
            static const MessageMap map{&CDialog::GetThisMessageMap,
                                        {msg::Command(IDOK, &OverridingOk::OnOwnOk)}};
            return &map;
        }
    } dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow&) {
        dlg.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(dlg.IsRunning()) << "the base's OK never ran";
    });
    EXPECT_EQ(dlg.own, 1);
}

TEST(SystemMenu, StartsWithThePlatformsOwnItems) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow&) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_MINIMIZE, 0, SC_CLOSE};
        const char* texts[] = {"还原(&R)", "移动(&M)", "最小化(&N)", "", "关闭(&C)\tAlt+F4"};
        ASSERT_EQ(menu->GetMenuItemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(menu->GetMenuItemID(i), ids[i]);
            EXPECT_EQ(menu->GetMenuString(i).str(), texts[i]);
        }
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 0x0010, "关于(&A)");
        EXPECT_EQ(menu->GetMenuItemCount(), 7);
        EXPECT_EQ(menu->GetMenuItemID(6), 0x0010u);
    });
    EXPECT_EQ(dlg.GetSystemMenu(FALSE), nullptr) << "no window, no menu";

    struct NoSystemMenu : CDialog {
        NoSystemMenu() : CDialog(IDD_EMPTY) {}
    } plain;
    runner.Run(plain, [&](DialogWindow&) {
        EXPECT_EQ(plain.GetSystemMenu(FALSE), nullptr) << "a template without a system menu";
    });
}

TEST(SystemMenu, DefaultCommandsAct) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE + 2); // the low four bits are the platform's
        EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(dlg.IsIconic());
        dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(dlg.IsRunning());
        dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        EXPECT_FALSE(dlg.IsRunning());
    });
}

// Opens the system menu the given way and chooses 最小化 by its mnemonic, as a user would.
QStringList ChooseMinimizeFromTheMenu(DialogWindow& w, const std::function<void()>& open) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        for (QAction* action : menu->actions()) {
            texts << action->text();
        }
        QTest::keyClick(menu, Qt::Key_N);
    });
    // Should the menu not take the key, close it rather than wait for ever.
    QTimer::singleShot(2000, &w, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    open();
    return texts;
}

TEST(SystemMenu, OpensByAltSpaceAndByARightClickOnTheBackground) {
    const QStringList expected{"还原(&R)", "移动(&M)", "最小化(&N)", "", "关闭(&C)\tAlt+F4"};
    const struct {
        const char* how;
        std::function<void(DialogWindow&)> open;
    } ways[] = {
        {"Alt+Space",
         [](DialogWindow& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Space, Qt::AltModifier); }},
        {"right-click on the background",
         [](DialogWindow& w) {
             const QPoint corner(w.width() - 3, w.height() - 3);
             QContextMenuEvent event(QContextMenuEvent::Mouse, corner, w.mapToGlobal(corner));
             QApplication::sendEvent(&w, &event);
         }},
    };
    for (const auto& way : ways) {
        ProbeDialog dlg;
        ModalRunner runner;
        QStringList texts;
        runner.Run(dlg, [&](DialogWindow& w) {
            // Alt+Space is a window shortcut: the dialog is the active window, as for its user.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            texts = ChooseMinimizeFromTheMenu(w, [&] { way.open(w); });
            EXPECT_TRUE(dlg.IsIconic()) << way.how;
        });
        EXPECT_EQ(texts, expected) << way.how;
    }
}

TEST(SystemMenu, RightClickOnAButtonIsNotTheBackground) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        QWidget* button = w.Control(IDC_OTHER)->widget;
        const QPoint centre = button->rect().center();
        const QStringList texts = ChooseMinimizeFromTheMenu(w, [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, centre, button->mapToGlobal(centre));
            QApplication::sendEvent(button, &event);
        });
        EXPECT_TRUE(texts.isEmpty());
        EXPECT_FALSE(dlg.IsIconic());
    });
}

TEST(Icons, LargeImageWithMostColoursIsDrawn) {
    const IconResource* resource = platform::FindIcon(128);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(platform::BestLargeImage(resource->data, resource->size), 2);
    HICON icon = AfxGetApp()->LoadIcon(128);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon, AfxGetApp()->LoadIcon(128)) << "loaded once";
    EXPECT_EQ(icon->image.size(), QSize(32, 32));
    EXPECT_TRUE(icon->icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_EQ(AfxGetApp()->LoadIcon(999), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    const unsigned char notIco[] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(platform::BestLargeImage(notIco, sizeof notIco), -1);
}

// Each program's icon holds 32 x 32 in 16 colours, 16 x 16 in 16 colours, 32 x 32 in 256 colours.
TEST(Icons, ProgramIconsHoldTheThreeImagesInOrder) {
    const struct {
        const unsigned char* data;
        unsigned long size;
    } icons[] = {{kProbeIcon, kProbeIcon_size}, {kMerriskIcon, kMerriskIcon_size}};
    const int expected[3][4] = {{32, 32, 16, 4}, {16, 16, 16, 4}, {32, 32, 0, 8}};
    for (const auto& icon : icons) {
        ASSERT_GE(icon.size, 6u + 3 * 16);
        EXPECT_EQ(icon.data[4] | (icon.data[5] << 8), 3) << "three images";
        for (int i = 0; i < 3; ++i) {
            const unsigned char* entry = icon.data + 6 + 16 * i;
            EXPECT_EQ(entry[0], expected[i][0]) << "image " << i << " width";
            EXPECT_EQ(entry[1], expected[i][1]) << "image " << i << " height";
            EXPECT_EQ(entry[2], expected[i][2]) << "image " << i << " colours";
            EXPECT_EQ(entry[6] | (entry[7] << 8), expected[i][3]) << "image " << i << " bits";
        }
        const std::vector<QImage> images = platform::DecodeIco(icon.data, icon.size);
        ASSERT_EQ(images.size(), 3u);
        for (const QImage& image : images) {
            EXPECT_FALSE(image.isNull());
        }
    }
}

TEST(Icons, DirectDecodingMatchesTheToolkitsReader) {
    const IconResource* resource = platform::FindIcon(128);
    ASSERT_NE(resource, nullptr);
    const std::vector<QImage> ours = platform::DecodeIco(resource->data, resource->size);
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char*>(resource->data),
                              static_cast<qsizetype>(resource->size)));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(static_cast<int>(ours.size()), reader.imageCount());
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage theirs = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ours[i].size(), theirs.size()) << "image " << i;
        for (int y = 0; y < theirs.height(); ++y) {
            for (int x = 0; x < theirs.width(); ++x) {
                const QRgb a = ours[i].pixel(x, y), b = theirs.pixel(x, y);
                ASSERT_EQ(qAlpha(a), qAlpha(b)) << "image " << i << " at " << x << "," << y;
                if (qAlpha(b)) {
                    ASSERT_EQ(a, b) << "image " << i << " at " << x << "," << y;
                }
            }
        }
    }
    // A damaged file decodes to nothing rather than reading past its end.
    for (size_t cut : {size_t{0}, size_t{5}, size_t{22}, resource->size / 2}) {
        for (const QImage& image : platform::DecodeIco(resource->data, cut)) {
            EXPECT_TRUE(image.isNull() || image.width() <= 256);
        }
    }
}

TEST(Accessibility, ControlsAreNamedByCaptionOrTheTextBefore) {
    ProbeDialog dlg;
    ModalRunner runner;
    runner.Run(dlg, [&](DialogWindow& w) {
        EXPECT_EQ(W(w, IDOK)->accessibleName(), QStringLiteral("OK"));
        EXPECT_EQ(W(w, IDC_A1)->accessibleName(), QStringLiteral("A1"));
        EXPECT_EQ(W(w, IDC_DOUBLE)->accessibleName(), QStringLiteral("数值："));
    });
}

} // namespace
