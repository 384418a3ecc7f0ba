#include "DialogUnits.h"

#include "Native.h"

#include <QFontMetrics>
#include <QStringList>

namespace platform {
namespace {

int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

} // namespace

int DialogUnits::X(int du) const {
    return MulDiv(du, baseX, 4);
}
int DialogUnits::Y(int du) const {
    return MulDiv(du, baseY, 8);
}

QFont DialogFont(const char* face, int pointSize) {
    QFont font;
    const QString name = Utf8Text(face);
    QStringList families{name};
    if (name == QStringLiteral("宋体") ||
        name.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0) {
        // Song-style faces first, so that Chinese shows in the look it was laid out for; the
        // ones a Linux desktop has before the Windows names, as each miss costs a lookup.
        families = {QStringLiteral("AR PL UMing CN"),
                    QStringLiteral("Noto Serif CJK SC"),
                    QStringLiteral("Source Han Serif SC"),
                    QStringLiteral("AR PL SungtiL GB"),
                    QStringLiteral("SimSun"),
                    QStringLiteral("NSimSun"),
                    QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("WenQuanYi Zen Hei")};
    }
    font.setFamilies(families);
    font.setPointSize(pointSize > 0 ? pointSize : 9);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

DialogUnits UnitsForFont(const QFont& font) {
    const QFontMetrics fm(font);
    const int letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits{(letters / 26 + 1) / 2, fm.height()};
}

} // namespace platform
