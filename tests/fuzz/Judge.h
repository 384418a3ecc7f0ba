#pragma once

// Judges each action by what the driver printed: the messages and dialogs it must bring, and
// the state the dialog must show afterwards, by the dialog manager's rules (which control a key
// or click reaches, radio groups, the focus, the system menu) and the program's own
// (DialogRules). A broken rule aborts, naming the rule.

#include "Actions.h"
#include "DialogRules.h"
#include "DriverOutput.h"

#include <set>

namespace fuzz {

class Judge {
public:
    explicit Judge(DialogRules& rules) : m_rules(rules) {}

    void Check(const Action& action, const DriverOutput& out);
    bool InAbout() const { return m_aboutOpen; }
    bool MainOpen() const { return m_mainOpen; }

    // The items the system menu must offer, as the driver would print their texts.
    std::vector<MenuItem> SystemMenu() const;

private:
    enum class Effect {
        None,
        Press,
        End,
        OpenAbout,
        ShowRecord,
        ShowBasis,
        Undo,
        Redo,
        Minimize,
        Restore,
        Typed,
        EditedByKey,
        Focus,
        FocusAny
    };
    struct Resolved {
        Effect effect = Effect::None;
        int id = 0;
        bool byClick = false;
        bool byFocus = false; // typed into a disabled field: the focused one took the keys
        int times = 1;        // presses of the same control
    };

    Resolved ResolveMain(const Action& a) const;
    Resolved ResolveAbout(const Action& a) const;
    Resolved System(unsigned code, bool about) const;
    void CheckMenu(const Action& a) const;
    void CheckRecord(const Action& a, const DriverOutput& out) const;
    void CheckRecordLines(const Action& a, const std::vector<std::string>& lines,
                          const std::string& rule) const;
    void CheckMain(const Action& a, const DriverOutput& out);
    void CheckAbout(const Action& a, const DriverOutput& out);
    void CheckEvents(const Action& a, const std::vector<Message>& expected,
                     const DriverOutput& out) const;
    void CheckMainShown(const Action& a, const Shown& expected, const Shown& shown,
                        const std::string& focusRule, const std::string& fieldRule = "") const;
    bool Is(const std::vector<int>& ids, int id) const;
    bool IsRadio(int id) const;

    // A step of the calculation record, with the states its undo and redo put back.
    struct Step {
        bool clear;
        FieldTexts before, after; // the fields as shown
        std::shared_ptr<const DialogRules> stateBefore, stateAfter;
    };
    void Record(const Outcome& outcome, const FieldTexts& before, const FieldTexts& after,
                std::shared_ptr<const DialogRules> state);
    // Undo or redo by the record, with what the dialog must then show; false when there is none.
    bool TakeStep(bool undo, FieldTexts& expected);
    void Typed(int id);
    struct Saved {
        std::vector<Step> undo, redo;
        std::vector<int> sections;
        int unused;
    };

    DialogRules& m_rules;
    std::vector<Step> m_undo, m_redo;
    std::vector<int> m_sections{0};        // additions in each section of the record
    std::set<int> m_typed, m_undoneTyping; // input fields with typing to undo, or to redo
    bool m_started = false;
    bool m_mainOpen = true;
    bool m_aboutOpen = false;
    bool m_mainMinimized = false;
    bool m_aboutMinimized = false;
    bool m_recordShown = false;
    bool m_basisShown = false;
    int m_aboutFocus = 0;
    Shown m_main;          // what the main dialog showed last
    std::set<int> m_marks; // the radio buttons and check boxes that must show marked
};

} // namespace fuzz
