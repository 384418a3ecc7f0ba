// Random action sequences on a program's main dialog, run in-process through the scenario
// driver: whatever the user does, the dialog must neither crash nor misbehave under the
// sanitizers. The bytes choose the actions; every action is a valid one, so a driver exit is a
// finding too.

#include "ModalObserver.h"
#include "MyApp.h"
#include "Resources.h"
#include "ScriptDriver.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kTexts[] = {
    "5", "0", "-1", "450", "400", "600.01", "1e2", "5.", ".5", "abc", "", "1,000", "0x10",
    "inf", "nan", "1e309", "４５０", "－１．５", "3。5", ("\xE3\x80\x80" "12"), "风量", ("\xE2\x80\x8F" "12"),
    "60000", "50000", "0.5", "15", "1e-40", "3.4e38", "-3.4e38", "36864", "368.64",
};
const char kAlphabet[] = "0123456789.-+eE ,x";

struct Controls {
    std::vector<int> all;   // every control with an id of its own
    std::vector<int> edits; // the edit fields
};

Controls MainControls() {
    Controls c;
    if (const DialogTemplate* t = platform::FindDialogTemplate(102)) {
        for (const ControlTemplate& ctl : t->controls) {
            if (ctl.id == IDC_STATIC) {
                continue;
            }
            c.all.push_back(ctl.id);
            if (ctl.kind == ControlKind::Edit) {
                c.edits.push_back(ctl.id);
            }
        }
    }
    return c;
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::string Text(Bytes& in) {
    const std::uint8_t kind = in.Next();
    if (kind < 200) {
        return kTexts[kind % std::size(kTexts)];
    }
    std::string text;
    const int length = in.Next() % 24;
    for (int i = 0; i < length; ++i) {
        text += kAlphabet[in.Next() % (sizeof kAlphabet - 1)];
    }
    return text;
}

std::string Script(Bytes& in, const Controls& controls) {
    static const char* const kKeys[] = {"Enter", "Tab", "Shift+Tab", "Space", "Escape"};
    std::ostringstream script;
    for (int actions = 0; in.More() && actions < 48; ++actions) {
        const std::uint8_t op = in.Next() % 10;
        switch (op) {
        case 0:
        case 1:
            script << "click " << controls.all[in.Next() % controls.all.size()] << '\n';
            break;
        case 2:
        case 3:
            script << "type " << controls.edits[in.Next() % controls.edits.size()] << ' '
                   << Text(in) << '\n';
            break;
        case 4:
            script << "key " << kKeys[in.Next() % std::size(kKeys)] << '\n';
            break;
        case 5:
            script << "show\n";
            break;
        case 6: {
            // The About box, and one of the ways out of it.
            static const char* const kWaysOut[] = {"click 1", "key Escape", "close", "key Enter",
                                                   "show\nkey Tab\nkey Space"};
            script << "sys " << (0x10 + in.Next() % 16) << '\n'
                   << kWaysOut[in.Next() % std::size(kWaysOut)] << '\n';
            break;
        }
        default:
            script << "click 1\n";
            break;
        }
    }
    return script.str();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run: destroying it among the exit handlers would outlive the toolkit.
    static QApplication* const app = new QApplication(*argc, *argv);
    (void)app;
    QApplication::setStyle(QStringLiteral("Windows"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Controls controls = MainControls();
    Bytes bytes(data, size);
    std::istringstream in(Script(bytes, controls));
    std::ostringstream out, err;
    platform::ScriptDriver driver(in, out, err);
    platform::SetModalObserver(&driver);
    theApp.InitInstance();
    platform::SetModalObserver(nullptr);
    return 0;
}
