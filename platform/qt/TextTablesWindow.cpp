#include "TextTablesWindow.h"

#include "ModalObserver.h"
#include "Native.h"
#include "WindowPlacement.h"
#include "Wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace platform {
namespace {

constexpr QSize kFirstSize(720, 440);
constexpr int kMaxColumnWidth = 280; // wider texts wrap

// A read-only table whose copy key copies the whole selection, not only the current cell. Its
// last column takes the room that is left, but never less than its texts need (up to the
// widest a column gets), so that a narrow window scrolls rather than cutting them off.
class CopyingTable : public QTableWidget {
public:
    CopyingTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
    std::function<void()> copy;
    int lastColumnLeast = 0;

    void FitLastColumn() {
        const int last = columnCount() - 1;
        if (last < 0) {
            return;
        }
        int others = 0;
        for (int c = 0; c < last; ++c) {
            others += columnWidth(c);
        }
        setColumnWidth(last, std::max(lastColumnLeast, viewport()->width() - others));
    }

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            FitLastColumn();
        }
        return QTableWidget::viewportEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy) && copy) {
            copy();
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

CopyingTable* MakeTable(const TextTable& table, QWidget* parent) {
    auto* view = new CopyingTable(static_cast<int>(table.rows.size()),
                                  static_cast<int>(table.columns.size()), parent);
    QStringList titles;
    for (const std::string& column : table.columns) {
        titles << QString::fromStdString(column);
    }
    view->setHorizontalHeaderLabels(titles);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setWordWrap(true);
    view->setAlternatingRowColors(true);
    for (int r = 0; r < view->rowCount(); ++r) {
        const auto& row = table.rows[r];
        for (int c = 0; c < view->columnCount() && c < static_cast<int>(row.size()); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[c]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            view->setItem(r, c, item);
        }
    }
    view->resizeColumnsToContents();
    for (int c = 0; c < view->columnCount(); ++c) {
        view->setColumnWidth(c, std::min(view->columnWidth(c), kMaxColumnWidth));
    }
    // Rows keep the height of their wrapped texts.
    if (view->columnCount() > 0) {
        view->lastColumnLeast = view->columnWidth(view->columnCount() - 1);
        QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view,
                         [view](int column) {
                             if (column != view->columnCount() - 1) {
                                 view->FitLastColumn();
                             }
                         });
    }
    view->horizontalHeader()->setStretchLastSection(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

class TablesWidget : public QWidget {
public:
    TablesWidget(const std::string& title, std::vector<TextTable> tables, QWidget* owner)
        : QWidget(owner, Qt::Window), m_tables(std::move(tables)) {
        setWindowTitle(QString::fromStdString(title));
        setAttribute(Qt::WA_DeleteOnClose, false);
        if (owner != nullptr) {
            setFont(owner->font());
            setWindowIcon(owner->windowIcon());
        }
        m_tabs = new QTabWidget(this);
        for (const TextTable& table : m_tables) {
            CopyingTable* view = MakeTable(table, m_tabs);
            m_tabs->addTab(view, QString::fromStdString(table.title));
            view->copy = [this, view] { CopySelection(view); };
        }
        auto* copyTable = new QPushButton(QStringLiteral("复制本表"), this);
        auto* close = new QPushButton(QStringLiteral("关闭"), this);
        connect(copyTable, &QPushButton::clicked, this, [this] { CopyCurrentTable(); });
        connect(close, &QPushButton::clicked, this, &QWidget::hide);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(copyTable);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_tabs);
        layout->addLayout(buttons);
        resize(kFirstSize);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            hide();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    const TextTable& TableOf(const QTableWidget* view) const {
        return m_tables[static_cast<size_t>(m_tabs->indexOf(const_cast<QTableWidget*>(view)))];
    }

    void CopySelection(QTableWidget* view) {
        const QList<QTableWidgetSelectionRange> ranges = view->selectedRanges();
        if (ranges.isEmpty()) {
            return;
        }
        const QTableWidgetSelectionRange& r = ranges.first(); // the selection is contiguous
        QApplication::clipboard()->setText(QString::fromStdString(TabSeparated(
            TableOf(view), r.topRow(), r.bottomRow(), r.leftColumn(), r.rightColumn(), false)));
    }

    void CopyCurrentTable() {
        const int index = m_tabs->currentIndex();
        if (index < 0) {
            return;
        }
        const TextTable& table = m_tables[static_cast<size_t>(index)];
        QApplication::clipboard()->setText(QString::fromStdString(
            TabSeparated(table, 0, static_cast<int>(table.rows.size()) - 1, 0,
                         static_cast<int>(table.columns.size()) - 1, true)));
    }

    std::vector<TextTable> m_tables;
    QTabWidget* m_tabs;
};

class QtTextTablesWindow : public TextTablesWindow {
public:
    QtTextTablesWindow(QWidget* owner, const std::string& title, std::vector<TextTable> tables)
        : m_owner(owner), m_widget(new TablesWidget(title, std::move(tables), owner)) {}
    ~QtTextTablesWindow() override { delete m_widget.data(); }

    void Show() override {
        if (!m_widget) {
            return;
        }
        const bool opens = !m_widget->isVisible();
        if (opens) {
            m_widget->show();
            if (m_owner) {
                PlaceBesideDialog(*m_widget, *m_owner); // once shown, its frame is known
            }
        }
        m_widget->raise();
        m_widget->activateWindow();
        if (ModalObserver* observer = CurrentModalObserver(); opens && observer) {
            observer->WindowShown(m_widget->windowTitle().toStdString());
        }
    }
    bool IsShown() const override { return m_widget && m_widget->isVisible(); }

private:
    QPointer<QWidget> m_owner;
    QPointer<TablesWidget> m_widget;
};

} // namespace

std::unique_ptr<TextTablesWindow> CreateTextTablesWindow(CWnd& owner, const std::string& title,
                                                         std::vector<TextTable> tables) {
    QWidget* widget = owner.Native() ? owner.Native()->widget.data() : nullptr;
    return std::make_unique<QtTextTablesWindow>(widget, title, std::move(tables));
}

} // namespace platform
