#include "Judge.h"

#include "FieldNumbers.h"
#include "WinTypes.h"

#include <algorithm>
#include <optional>

namespace fuzz {
namespace {

constexpr const char* kFocusStays = "the focus stays where the action leaves it";

struct Event {
    std::string line;
    std::string rule;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) {
        s += "  " + l + "\n";
    }
    return s.empty() ? "  (nothing)\n" : s;
}

// Printable ASCII: typed key by key, it is what the field then holds.
bool Plain(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The driver pastes a text longer than 256 UTF-16 units rather than typing it.
std::size_t Utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        units += (b & 0xC0) != 0x80;    // each lead byte starts a character
        units += b >= 0xF0 && b < 0xF5; // beyond the basic plane: two units
    }
    return units;
}

bool NotFinite(const std::string& text) {
    return text == "inf" || text == "-inf" || text == "nan" || text == "-nan";
}

} // namespace

bool Judge::Is(const std::vector<int>& ids, int id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Judge::IsRadio(int id) const {
    for (const auto& group : m_rules.RadioGroups()) {
        if (Is(group, id)) {
            return true;
        }
    }
    return false;
}

std::vector<MenuItem> Judge::SystemMenu() const {
    const bool minimized = m_aboutOpen ? m_aboutMinimized : m_mainMinimized;
    std::vector<MenuItem> items{
        {"还原(&R)", minimized, SC_RESTORE},     {"移动(&M)", !minimized, SC_MOVE},
        {"最小化(&N)", !minimized, SC_MINIMIZE}, {"", true, 0},
        {"关闭(&C)\tAlt+F4", true, SC_CLOSE},
    };
    if (!m_aboutOpen) {
        items.push_back({"", true, 0});
        items.push_back({m_rules.AboutTitle() + "(&A)...", true, 0x0010});
        items.push_back({"计算记录(&R)...", true, 0x0030});
        items.push_back({"计算依据(&B)...", true, 0x0040});
    }
    return items;
}

Judge::Resolved Judge::System(unsigned code, bool about) const {
    switch (code & 0xFFF0) {
    case 0x0010:
        return {about ? Effect::None : Effect::OpenAbout};
    case 0x0030:
        return {about ? Effect::None : Effect::ShowRecord};
    case 0x0040:
        return {about ? Effect::None : Effect::ShowBasis};
    case SC_CLOSE:
        return {Effect::End};
    case SC_MINIMIZE:
        return {Effect::Minimize};
    case SC_RESTORE:
        return {Effect::Restore};
    default:
        return {Effect::None};
    }
}

Judge::Resolved Judge::ResolveMain(const Action& a) const {
    const std::vector<int> inputs = m_rules.InputFields();
    const std::vector<int> pushes = m_rules.PushButtons();
    auto press = [&](int id, bool byClick) -> Resolved {
        if (id == IDCANCEL) {
            return {Effect::End};
        }
        return {Effect::Press, id, byClick};
    };
    auto takesClicks = [&](int id) {
        return Is(pushes, id) || IsRadio(id) || Is(m_rules.CheckBoxes(), id);
    };
    const int focus = m_main.focus;
    switch (a.kind) {
    case Kind::Type:
        if (Is(inputs, a.id)) {
            return {Effect::Typed, a.id};
        }
        // The click does nothing; Ctrl+A and the text go to the focused control, where each
        // blank presses a button.
        if (Is(inputs, focus)) {
            return {Effect::Typed, focus, false, true};
        }
        if (takesClicks(focus) && Utf16Length(a.text) <= 256) { // a longer one is pasted
            const auto presses = std::count(a.text.begin(), a.text.end(), ' ');
            if (presses > 0) {
                Resolved r = press(focus, false);
                r.times = static_cast<int>(presses);
                return r;
            }
        }
        return {};
    case Kind::Click:
        if (Is(inputs, a.id)) {
            return {Effect::Focus, a.id};
        }
        return takesClicks(a.id) ? press(a.id, true) : Resolved{}; // disabled: no click
    case Kind::Key:
        if (a.text == "Enter") {
            // Enter presses the focused push button, else the default one.
            return press(Is(pushes, focus) ? focus : IDOK, false);
        }
        if (a.text == "Space") {
            if (takesClicks(focus)) {
                return press(focus, false);
            }
            return Is(inputs, focus) ? Resolved{Effect::EditedByKey, focus} : Resolved{};
        }
        if (a.text == "Escape") {
            return {Effect::End};
        }
        if (a.text == "Ctrl+Z") {
            return {Effect::Undo, focus};
        }
        if (a.text == "Ctrl+Y" || a.text == "Ctrl+Shift+Z") {
            return {Effect::Redo, focus};
        }
        if (a.text == "Ctrl+R") {
            return {Effect::ShowRecord};
        }
        if (a.text == "F1") {
            return {Effect::ShowBasis};
        }
        return {Effect::FocusAny}; // Tab, Shift+Tab
    case Kind::Close:
    case Kind::AltF4:
        return {Effect::End};
    case Kind::Sys:
        return System(static_cast<unsigned>(a.id), false);
    case Kind::MenuByKey:
    case Kind::MenuByClick:
        if (a.menu.system && a.menu.triggered >= 0) {
            return System(a.menu.items[a.menu.triggered].command, false);
        }
        return {};
    case Kind::Start:
        break;
    }
    return {};
}

Judge::Resolved Judge::ResolveAbout(const Action& a) const {
    switch (a.kind) {
    case Kind::Click:
        return {a.id == IDOK ? Effect::End : Effect::None};
    case Kind::Key:
        if (a.text == "Enter" || a.text == "Escape" ||
            (a.text == "Space" && m_aboutFocus == IDOK)) {
            return {Effect::End}; // its only button has the focus
        }
        return {};
    case Kind::Close:
    case Kind::AltF4:
        return {Effect::End};
    case Kind::Sys:
        return System(static_cast<unsigned>(a.id), true);
    case Kind::MenuByKey:
    case Kind::MenuByClick:
        if (a.menu.system && a.menu.triggered >= 0) {
            return System(a.menu.items[a.menu.triggered].command, true);
        }
        return {};
    default:
        return {};
    }
}

void Judge::Typed(int id) {
    m_typed.insert(id);
    m_undoneTyping.erase(id);
}

void Judge::Record(const Outcome& outcome, const FieldTexts& before, const FieldTexts& after,
                   std::shared_ptr<const DialogRules> state) {
    if (!outcome.adds && !(outcome.clears && m_sections.back() > 0)) {
        return;
    }
    m_undo.push_back({outcome.clears, before, after, outcome.before, std::move(state)});
    m_redo.clear();
    if (outcome.clears) {
        m_sections.push_back(0);
    } else {
        ++m_sections.back();
    }
}

bool Judge::TakeStep(bool undo, FieldTexts& expected) {
    std::vector<Step>& from = undo ? m_undo : m_redo;
    if (from.empty()) {
        return false;
    }
    Step step = std::move(from.back());
    from.pop_back();
    const FieldTexts& shown = undo ? step.before : step.after;
    m_rules.PutBack(undo ? *step.stateBefore : *step.stateAfter, step.clear);
    for (const auto& [id, text] : shown) {
        if (step.clear || m_rules.IsResultField(id)) {
            expected[id] = text;
        }
    }
    if (step.clear) {
        if (undo) {
            m_sections.pop_back();
        } else {
            m_sections.push_back(0);
        }
        m_typed.clear(); // the input fields' texts were put back
        m_undoneTyping.clear();
    } else {
        m_sections.back() += undo ? -1 : 1;
    }
    (undo ? m_redo : m_undo).push_back(std::move(step));
    return true;
}

// The record as the driver prints it: its header, then each addition not undone, oldest first,
// numbered by its section and its place there. `lines` are without their "csv=".
void Judge::CheckRecordLines(const Action& a, const std::vector<std::string>& lines,
                             const std::string& rule) const {
    std::vector<std::pair<int, int>> rows;
    std::vector<const DialogRules*> states;
    int section = 1, number = 0;
    for (const Step& step : m_undo) {
        if (step.clear) {
            ++section;
            number = 0;
        } else {
            rows.emplace_back(section, ++number);
            states.push_back(step.stateAfter.get());
        }
    }
    auto broken = [&](const std::string& why) {
        std::string want;
        for (const auto& [s, n] : rows) {
            want += "  " + std::to_string(s) + "," + std::to_string(n) + "\n";
        }
        Broken(rule, "after: " + a.Line() + "\n" + why + "\nexpected rows:\n" + want + "seen:\n" +
                         Joined(lines));
    };
    if (lines.empty() || lines[0].rfind("段,序号,", 0) != 0) {
        broken("no header line");
    }
    auto columnsOf = [](const std::string& line) {
        std::vector<std::string> columns(1);
        for (char c : line) {
            if (c == ',') {
                columns.emplace_back();
            } else {
                columns.back() += c;
            }
        }
        return columns;
    };
    size_t row = 0;
    for (size_t i = 1; i < lines.size();) {
        // One addition's lines: one, or one a candidate, all with its section and number.
        std::vector<std::vector<std::string>> addition{columnsOf(lines[i])};
        const auto place = [](const std::vector<std::string>& c) {
            return std::pair<int, int>{c.size() > 1 ? std::atoi(c[0].c_str()) : 0,
                                       c.size() > 1 ? std::atoi(c[1].c_str()) : 0};
        };
        const std::pair<int, int> at = place(addition[0]);
        size_t next = i + 1;
        while (!m_rules.OneRecordLinePerAddition() && next < lines.size() &&
               place(columnsOf(lines[next])) == at) {
            addition.push_back(columnsOf(lines[next++]));
        }
        if (row >= rows.size() || at != rows[row]) {
            broken("line " + std::to_string(i) + ": " + lines[i]);
        }
        m_rules.CheckRecordLines(addition, *states[row]);
        ++row;
        i = next;
    }
    if (row != rows.size()) {
        broken("rows missing");
    }
}

void Judge::CheckRecord(const Action& a, const DriverOutput& out) const {
    std::vector<std::string> lines;
    for (const std::string& e : out.events) {
        if (e.rfind("csv=", 0) != 0) {
            Broken("the record holds one row per addition, numbered within its section",
                   "after: " + a.Line() + "\nnot a record line: " + e);
        }
        lines.push_back(e.substr(4));
    }
    CheckRecordLines(a, lines,
                     "the record holds one row per addition, numbered within its section");
}

void Judge::CheckEvents(const Action& a, const std::vector<Message>& expected,
                        const DriverOutput& out) const {
    std::vector<std::string> wanted;
    for (const Message& m : expected) {
        wanted.push_back(m.text);
    }
    if (wanted == out.events) {
        return;
    }
    size_t i = 0;
    while (i < wanted.size() && i < out.events.size() && wanted[i] == out.events[i]) {
        ++i;
    }
    const std::string rule =
        i < expected.size() ? expected[i].rule : "nothing happens that the rules do not ask for";
    Broken(rule, "after: " + a.Line() + "\nexpected:\n" + Joined(wanted) + "seen:\n" +
                     Joined(out.events));
}

void Judge::CheckMenu(const Action& a) const {
    if (a.kind != Kind::MenuByKey && a.kind != Kind::MenuByClick) {
        return;
    }
    const MenuRecord& m = a.menu;
    const bool wanted = a.kind == Kind::MenuByKey || a.onBackground;
    if (m.system != wanted) {
        Broken("the system menu opens by Alt+Space and by a right-click on the background only",
               "after: " + a.Line() + (m.system ? "\nit opened" : "\nit did not open"));
    }
    if (!m.system) {
        return;
    }
    const std::vector<MenuItem> items = SystemMenu();
    bool same = items.size() == m.items.size();
    for (size_t i = 0; same && i < items.size(); ++i) {
        same = items[i].text == m.items[i].text &&
               (items[i].text.empty() ||
                (items[i].enabled == m.items[i].enabled && items[i].command == m.items[i].command));
    }
    if (!same) {
        std::vector<std::string> want, seen;
        for (const MenuItem& i : items) {
            want.push_back(i.text + (i.enabled ? "" : " (disabled)") + " " +
                           std::to_string(i.command));
        }
        for (const MenuItem& i : m.items) {
            seen.push_back(i.text + (i.enabled ? "" : " (disabled)") + " " +
                           std::to_string(i.command));
        }
        Broken("the system menu offers its items, each enabled as the window's state allows",
               "after: " + a.Line() + "\nexpected:\n" + Joined(want) + "seen:\n" + Joined(seen));
    }
    if (m.triggered != m.expected) {
        Broken("a system-menu choice triggers the enabled item chosen, and nothing else",
               "after: " + a.Line() + "\nexpected item " + std::to_string(m.expected) +
                   ", triggered " + std::to_string(m.triggered));
    }
}

void Judge::CheckMainShown(const Action& a, const Shown& expected, const Shown& shown,
                           const std::string& focusRule, const std::string& fieldRule) const {
    std::set<int> ids;
    for (const auto& [id, text] : expected.fields) {
        ids.insert(id);
    }
    for (const auto& [id, text] : shown.fields) {
        ids.insert(id);
    }
    for (int id : ids) {
        const auto e = expected.fields.find(id);
        const auto s = shown.fields.find(id);
        const std::string want = e == expected.fields.end() ? "(no field)" : e->second;
        const std::string seen = s == shown.fields.end() ? "(no field)" : s->second;
        if (want != seen) {
            Broken(fieldRule.empty() ? m_rules.RuleOfField(id) : fieldRule,
                   "after: " + a.Line() + "\nfield " + std::to_string(id) + " expected '" + want +
                       "', shows '" + seen + "'");
        }
    }
    if (expected.marked != shown.marked) {
        auto list = [](const std::vector<int>& v) {
            std::string s;
            for (int id : v) {
                s += std::to_string(id) + " ";
            }
            return s;
        };
        Broken("a click marks its radio button and clears its group's others; a check box toggles",
               "after: " + a.Line() + "\nexpected marked: " + list(expected.marked) +
                   "\nshown: " + list(shown.marked));
    }
    if (expected.focus != shown.focus) {
        Broken(focusRule, "after: " + a.Line() + "\nexpected focus " +
                              std::to_string(expected.focus) + ", shown " +
                              std::to_string(shown.focus));
    }
}

void Judge::Check(const Action& a, const DriverOutput& out) {
    CheckMenu(a);
    if (a.kind == Kind::Start) {
        CheckEvents(a, {}, out);
        if (!out.shown) {
            Broken("driver output", "no show when the dialog opened");
        }
        Shown expected;
        expected.fields = m_rules.Fields();
        expected.focus = IDOK;
        CheckMainShown(a, expected, *out.shown,
                       "the first tab stop has the focus when the dialog opens");
        m_main = *out.shown;
        m_started = true;
        return;
    }
    if (m_aboutOpen) {
        CheckAbout(a, out);
    } else {
        CheckMain(a, out);
    }
}

void Judge::CheckAbout(const Action& a, const DriverOutput& out) {
    const Resolved r = ResolveAbout(a);
    std::vector<Message> events;
    if (r.effect == Effect::End) {
        events.push_back({"end=" + m_rules.AboutTitle(),
                          "the About box ends by its button, Escape, "
                          "its close box and its close command"});
    }
    CheckEvents(a, events, out);
    if (r.effect == Effect::Minimize) {
        m_aboutMinimized = true;
    } else if (r.effect == Effect::Restore) {
        m_aboutMinimized = false;
    }
    if (!out.shown) {
        Broken("driver output", "no show after: " + a.Line());
    }
    if (r.effect == Effect::End) {
        m_aboutOpen = false;
        Shown expected = m_main;
        CheckMainShown(a, expected, *out.shown,
                       "closing the About box changes nothing in the main dialog");
        m_main = *out.shown;
        return;
    }
    if (!out.shown->fields.empty() || !out.shown->marked.empty()) {
        Broken("the About box has no fields and no marks", "after: " + a.Line());
    }
    m_aboutFocus = out.shown->focus;
}

void Judge::CheckMain(const Action& a, const DriverOutput& out) {
    const Resolved r = ResolveMain(a);
    Shown expected = m_main;
    expected.marked.assign(m_marks.begin(), m_marks.end());
    std::vector<Message> events;
    std::string focusRule = kFocusStays;
    bool showsFields = false;
    bool anyFocus = a.kind == Kind::MenuByClick; // a right press focuses the control under it
    struct Pressed {
        Outcome outcome;
        FieldTexts before, after;
        std::shared_ptr<const DialogRules> state; // the rules' state the press left
    };
    std::vector<Pressed> steps;
    bool fieldFirst = false, stepTaken = false;
    FieldTexts stepExpected;
    std::unique_ptr<Saved> saved;
    std::unique_ptr<DialogRules> savedRules;
    int openField = 0; // an input field whose text the action changed in a way not stated here

    switch (r.effect) {
    case Effect::Press: {
        // Each press is a step of its own; a press again reads the fields as the one before
        // left them.
        FieldTexts texts = m_main.fields;
        Outcome outcome;
        for (int press = 0; press < r.times; ++press) {
            Outcome next = m_rules.Clicked(r.id, texts);
            FieldTexts after = next.showsFields ? m_rules.Fields() : texts;
            if (next.showsFields) {
                for (const auto& [id, text] : texts) {
                    if (!after.count(id)) {
                        after[id] = text;
                    }
                }
            }
            steps.push_back({next, texts, after, m_rules.Clone()});
            texts = after;
            outcome.messages.insert(outcome.messages.end(), next.messages.begin(),
                                    next.messages.end());
            outcome.showsFields = outcome.showsFields || next.showsFields;
            outcome.failedField = next.failedField ? next.failedField : outcome.failedField;
        }
        events = outcome.messages;
        for (Message& m : events) {
            m.text = "message=" + m.text;
        }
        showsFields = outcome.showsFields;
        if (showsFields) {
            expected.fields = m_rules.Fields();
            m_typed.clear(); // shown anew: the fields' own undo starts afresh
            m_undoneTyping.clear();
        }

        if (IsRadio(r.id)) {
            for (const auto& group : m_rules.RadioGroups()) {
                if (Is(group, r.id)) {
                    for (int id : group) {
                        m_marks.erase(id);
                    }
                }
            }
            m_marks.insert(r.id);
        } else if (Is(m_rules.CheckBoxes(), r.id)) {
            for (int press = 0; press < r.times; ++press) {
                if (!m_marks.erase(r.id)) {
                    m_marks.insert(r.id);
                }
            }
        }
        expected.marked.assign(m_marks.begin(), m_marks.end());
        if (r.byClick) {
            expected.focus = r.id;
            focusRule = "a click puts the focus on the control clicked";
        }
        if (outcome.failedField) {
            if (Is(m_rules.InputFields(), outcome.failedField)) {
                expected.focus = outcome.failedField;
                focusRule = "after a failed exchange the focus is on the field that failed";
            } else {
                focusRule = "a failed exchange at a disabled field leaves the focus where it was";
            }
        }
        break;
    }
    case Effect::End:
        events.push_back({"end=" + m_rules.MainTitle(),
                          "the main dialog ends by its cancel button, Escape, its close box and "
                          "its close command, and by nothing else"});
        break;
    case Effect::OpenAbout:
        events.push_back({"open=" + m_rules.AboutTitle(),
                          "every system command 0x10..0x1F opens the About box"});
        break;
    case Effect::ShowRecord:
        if (!m_recordShown) {
            events.push_back({"window=计算记录 - " + m_rules.MainTitle(),
                              "the record window shows when first asked for"});
        }
        m_recordShown = true;
        break;
    case Effect::ShowBasis:
        if (!m_basisShown) {
            events.push_back({"window=计算依据 - " + m_rules.MainTitle(),
                              "the calculation basis window shows when first asked for"});
        }
        m_basisShown = true;
        break;
    case Effect::Minimize:
        m_mainMinimized = true;
        break;
    case Effect::Restore:
        m_mainMinimized = false;
        break;
    case Effect::Typed:
        Typed(r.id);
        expected.focus = r.id;
        focusRule = "typing into a field puts the focus on it";
        if (r.byFocus && a.text.empty()) {
            expected.fields[r.id] = ""; // Ctrl+A, then Delete
        } else if (Plain(a.text)) {
            expected.fields[r.id] = a.text;
        } else {
            openField = r.id;
        }
        break;
    case Effect::EditedByKey:
        Typed(r.id);
        openField = r.id;
        break;
    case Effect::Undo:
    case Effect::Redo: {
        const bool undo = r.effect == Effect::Undo;
        // The focused field's own typing comes first; whether the field still has some to
        // undo (or redo) is the field's business, so either outcome is judged below.
        fieldFirst = Is(m_rules.InputFields(), r.id) &&
                     (undo ? m_typed.count(r.id) : m_undoneTyping.count(r.id));
        stepExpected = expected.fields;
        if (fieldFirst) {
            saved = std::make_unique<Judge::Saved>(Judge::Saved{m_undo, m_redo, m_sections, {}});
            savedRules = m_rules.Clone();
        }
        stepTaken = TakeStep(undo, stepExpected);
        if (!fieldFirst) {
            expected.fields = stepExpected;
        }
        break;
    }
    case Effect::Focus:
        expected.focus = r.id;
        focusRule = "a click puts the focus on the field clicked";
        break;
    case Effect::FocusAny:
        anyFocus = true;
        break;
    case Effect::None:
        break;
    }
    if (a.kind == Kind::Record) {
        CheckRecord(a, out);
    } else {
        CheckEvents(a, events, out);
    }

    if (r.effect == Effect::End) {
        m_mainOpen = false;
        if (out.shown) {
            Broken("the main dialog ends", "the dialog still showed after: " + a.Line());
        }
        return;
    }
    if (!out.shown) {
        Broken("driver output", "no show after: " + a.Line());
    }
    const Shown& shown = *out.shown;
    if (r.effect == Effect::OpenAbout) {
        m_aboutOpen = true;
        m_aboutMinimized = false;
        m_aboutFocus = shown.focus;
        if (!shown.fields.empty() || !shown.marked.empty() || shown.focus != IDOK) {
            Broken("the About box opens with the focus on its button", "after: " + a.Line());
        }
        return;
    }
    if (openField) {
        const auto f = shown.fields.find(openField);
        if (f != shown.fields.end()) {
            expected.fields[openField] = f->second;
        }
    }
    if (anyFocus) {
        expected.focus = shown.focus;
    }
    if (fieldFirst) {
        const bool undo = r.effect == Effect::Undo;
        // Either the field's own typing changed (and nothing else), or the record's step.
        bool resultsKept = true;
        for (const auto& [id, text] : m_main.fields) {
            const auto s2 = shown.fields.find(id);
            if (m_rules.IsResultField(id) && (s2 == shown.fields.end() || s2->second != text)) {
                resultsKept = false;
            }
        }
        if (resultsKept || !stepTaken) {
            // The field's own undo: the record is as it was.
            m_undo = std::move(saved->undo);
            m_redo = std::move(saved->redo);
            m_sections = std::move(saved->sections);
            m_rules.PutBack(*savedRules, true);
            const auto f = shown.fields.find(r.id);
            if (f != shown.fields.end()) {
                expected.fields[r.id] = f->second;
            }
            if (undo) {
                m_undoneTyping.insert(r.id);
            }
        } else {
            expected.fields = stepExpected;
            (undo ? m_typed : m_undoneTyping).erase(r.id);
        }
    }
    std::string fieldRule;
    if (r.effect == Effect::Undo || r.effect == Effect::Redo) {
        fieldRule = "undo and redo put back exactly the state before the step, or after it";
        focusRule = "undo and redo leave the focus where it was";
    }
    CheckMainShown(a, expected, shown, focusRule, fieldRule);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The last press left what is shown; the ones before, what the rules say they left.
        Record(steps[i].outcome, steps[i].before,
               i + 1 == steps.size() ? shown.fields : steps[i].after, steps[i].state);
    }
    if (showsFields) {
        for (const NumberField& nf : m_rules.NumberFields()) {
            const auto f = shown.fields.find(nf.id);
            if (f == shown.fields.end()) {
                continue;
            }
            const std::string& text = f->second;
            const std::string again = nf.isDouble
                                          ? (ReadDouble(text) ? ShowDouble(*ReadDouble(text)) : "")
                                          : (ReadFloat(text) ? ShowFloat(*ReadFloat(text)) : "");
            if (again.empty() ? !NotFinite(text) : again != text) {
                Broken("no field shows a number the next exchange would reject without a message",
                       "after: " + a.Line() + "\nfield " + std::to_string(nf.id) + " shows '" +
                           text + "', read back as '" + again + "'");
            }
        }
    }
    m_rules.CheckShown(shown.fields);
    m_main = shown;
}

} // namespace fuzz
