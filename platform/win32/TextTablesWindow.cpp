#include "TextTablesWindow.h"

#include "Api.h"
#include "Clipboard.h"
#include "ModalObserver.h"
#include "Native.h"
#include "Wnd.h"

namespace platform {
namespace {

enum Button { kCopyTable, kClose };

class Win32TextTablesWindow final : public TextTablesWindow, private w32::ListWindowEvents {
public:
    Win32TextTablesWindow(CWnd& owner, const std::string& title, std::vector<TextTable> tables)
        : m_title(title), m_tables(std::move(tables)),
          m_window(owner.Native() ? owner.Native()->hwnd : nullptr, title, TabNames(m_tables),
                   {"复制本表", "关闭"}, *this) {}

    void Show() override {
        const bool opens = !m_window.IsShown();
        m_window.Show();
        if (ModalObserver* observer = CurrentModalObserver(); opens && observer) {
            observer->WindowShown(m_title);
        }
    }
    bool IsShown() const override { return m_window.IsShown(); }

private:
    static std::vector<std::string> TabNames(const std::vector<TextTable>& tables) {
        std::vector<std::string> names;
        for (const TextTable& t : tables) {
            names.push_back(t.title);
        }
        return names;
    }
    const TextTable* TableAt(int tab) const {
        return tab >= 0 && tab < static_cast<int>(m_tables.size()) ? &m_tables[tab] : nullptr;
    }

    int ColumnCount(int tab) const override {
        const TextTable* t = TableAt(tab);
        return t ? static_cast<int>(t->columns.size()) : 0;
    }
    std::string ColumnTitle(int tab, int column) const override {
        return TableAt(tab)->columns[column];
    }
    int RowCount(int tab) const override {
        const TextTable* t = TableAt(tab);
        return t ? static_cast<int>(t->rows.size()) : 0;
    }
    // A list row is one line: a cell's line breaks show as blanks.
    std::string CellText(int tab, int row, int column) const override {
        const TextTable* t = TableAt(tab);
        if (!t || row < 0 || row >= static_cast<int>(t->rows.size()) ||
            column >= static_cast<int>(t->rows[row].size())) {
            return {};
        }
        std::string text = t->rows[row][column];
        for (char& c : text) {
            if (c == '\n') {
                c = ' ';
            }
        }
        return text;
    }
    void ButtonPressed(int index) override {
        if (index == kClose) {
            m_window.Hide();
        } else if (const TextTable* table = TableAt(m_window.CurrentTab());
                   index == kCopyTable && table) {
            const int rows = static_cast<int>(table->rows.size());
            const int columns = static_cast<int>(table->columns.size());
            SetClipboardText(TabSeparated(*table, 0, rows - 1, 0, columns - 1, true));
        }
    }
    void KeyPressed(int tab, unsigned virtualKey, unsigned modifiers,
                    const std::vector<int>& selected) override {
        const TextTable* table = TableAt(tab);
        if (virtualKey == 'C' && modifiers == w32::kControl && table && !selected.empty()) {
            const int columns = static_cast<int>(table->columns.size());
            SetClipboardText(
                TabSeparated(*table, selected.front(), selected.back(), 0, columns - 1, false));
        }
    }

    std::string m_title;
    std::vector<TextTable> m_tables;
    w32::ListWindow m_window;
};

} // namespace

std::unique_ptr<TextTablesWindow> CreateTextTablesWindow(CWnd& owner, const std::string& title,
                                                         std::vector<TextTable> tables) {
    return std::make_unique<Win32TextTablesWindow>(owner, title, std::move(tables));
}

} // namespace platform
