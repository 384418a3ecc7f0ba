#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

// The record of a sitting: the additions in sections, and every addition and clear as a step
// that can be undone and redone. A section starts when the program opens; a clear closes the
// current section and opens the next, unless the current one holds no addition (then nothing
// is recorded). Each step keeps the dialog's state before and after it, so that undo and redo
// put back exactly what was shown.
template <class Row, class State> class CalculationHistory {
public:
    enum class StepKind { Addition, Clear };
    struct Step {
        StepKind kind;
        State before;
        State after;
    };

    CalculationHistory() : m_sections(1) {}

    using Section = std::deque<Row>;
    const std::deque<Section>& Sections() const { return m_sections; }
    std::size_t AdditionCount() const {
        std::size_t n = 0;
        for (const auto& section : m_sections) {
            n += section.size();
        }
        return n;
    }

    void RecordAddition(Row row, State before, State after) {
        m_sections.back().push_back(std::move(row));
        m_undo.push_back({StepKind::Addition, std::move(before), std::move(after)});
        m_redo.clear();
    }

    // False when the current section is empty: such a clear is no step.
    bool RecordClear(State before, State after) {
        if (m_sections.back().empty()) {
            return false;
        }
        m_sections.emplace_back();
        m_undo.push_back({StepKind::Clear, std::move(before), std::move(after)});
        m_redo.clear();
        return true;
    }

    // The steps taken and not undone, oldest first: their additions are the rows of Sections(),
    // in order.
    const std::deque<Step>& Done() const { return m_undo; }

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    // The step taken back, whose `before` state is to be shown; nothing when there is none.
    std::optional<Step> Undo() {
        if (m_undo.empty()) {
            return std::nullopt;
        }
        Undone undone{std::move(m_undo.back()), std::nullopt};
        m_undo.pop_back();
        if (undone.step.kind == StepKind::Addition) {
            undone.row = std::move(m_sections.back().back());
            m_sections.back().pop_back();
        } else {
            m_sections.pop_back(); // the section the clear opened, empty again by now
        }
        m_redo.push_back(std::move(undone));
        return m_redo.back().step;
    }

    // The step taken again, whose `after` state is to be shown; nothing when there is none.
    std::optional<Step> Redo() {
        if (m_redo.empty()) {
            return std::nullopt;
        }
        Undone redone = std::move(m_redo.back());
        m_redo.pop_back();
        if (redone.step.kind == StepKind::Addition) {
            m_sections.back().push_back(std::move(*redone.row));
        } else {
            m_sections.emplace_back();
        }
        m_undo.push_back(std::move(redone.step));
        return m_undo.back();
    }

private:
    struct Undone {
        Step step;
        std::optional<Row> row;
    };

    // Deques grow without copying what they hold, so a long sitting never needs twice its size.
    std::deque<Section> m_sections;
    std::deque<Step> m_undo;
    std::deque<Undone> m_redo;
};
