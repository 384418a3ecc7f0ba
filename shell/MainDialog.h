#pragma once

#include "Platform.h"
#include "ShellResources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct BasisTable;
class RecordTable;
class RecordWindowModel;
namespace platform {
class TableWindow;
class TextTablesWindow;
} // namespace platform

// The main dialog's shell, shared by both programs: the system menu with the About box and the
// calculation record, the window's icon and its drawing while minimised, the keys for undo,
// redo and the record, and the record window with its copy and CSV export.
//
// A program's main dialog derives from CMainDlg and provides:
//   - its template, by id, to the constructor; the About box template, the About menu string and
//     the icon under the ids of ShellResources.h;
//   - its record (Record()) with the program's name for its files (RecordName());
//   - undo and redo of the record's steps (CanUndoStep() .. RedoStep()), each showing the state
//     it puts back;
//   - ResetOnOpen(): what it sets when the dialog opens, after the first data exchange;
//   - AddToolTips(): its controls' tooltips, once the dialog is made;
//   - its calculation basis (SetBasisTables() in its constructor), for the window that F1 and
//     the system menu's "计算依据(&B)..." open; a dialog without one has neither;
//   - a call of RecordChanged() after every change of its record.
// Its message map has CMainDlg's behind it.
class CMainDlg : public CDialog {
public:
    explicit CMainDlg(UINT templateId, CWnd* pParent = nullptr);
    ~CMainDlg() override;

    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();

    // The record as a spreadsheet file at `path`; a failure is a message box naming the file
    // and the reason. True when written.
    bool ExportRecord(const std::string& path);
    void ShowRecordWindow();
    void ShowBasisWindow();

protected:
    HICON m_hIcon;

    BOOL OnInitDialog() override;
    virtual void ResetOnOpen() {}
    virtual void AddToolTips() {}
    // How to make the calculation basis's tables, asked for when the window is first opened.
    void SetBasisTables(std::function<std::vector<BasisTable>()> make) {
        m_makeBasisTables = std::move(make);
    }

    virtual const RecordTable& Record() const = 0;
    virtual const char* RecordName() const = 0; // "水管计算记录": file names start with it
    virtual bool CanUndoStep() const = 0;
    virtual bool CanRedoStep() const = 0;
    virtual void UndoStep() = 0;
    virtual void RedoStep() = 0;
    void RecordChanged();

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    void OnEditUndo(); // the focused field's text first, then the record
    void OnEditRedo();
    void OnShowRecord();
    void OnHelp(); // F1: the calculation basis, since there is no help file

private:
    void UndoFromWindow();
    void RedoFromWindow();
    void CopyRecord();
    void ExportRecordAs();
    void UpdateRecordButtons();
    void AddScriptActions();

    std::unique_ptr<RecordWindowModel> m_recordModel;
    std::unique_ptr<platform::TableWindow> m_recordWindow;
    std::function<std::vector<BasisTable>()> m_makeBasisTables;
    std::unique_ptr<platform::TextTablesWindow> m_basisWindow;
};
