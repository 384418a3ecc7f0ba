#include "WrappingRow.h"

#include <QWidget>

#include <algorithm>

namespace platform {

WrappingRow::WrappingRow(int horizontalSpacing, int verticalSpacing)
    : m_hSpacing(horizontalSpacing), m_vSpacing(verticalSpacing) {}

WrappingRow::~WrappingRow() {
    for (QLayoutItem* item : m_items) {
        delete item;
    }
}

void WrappingRow::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    invalidate();
}

QLayoutItem* WrappingRow::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)] : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem* item = m_items[static_cast<size_t>(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

// As few rows as the width allows; then as many items in each as the most the rows need, so
// that the last row is not left with one button (nine buttons in two rows: five and four).
std::vector<std::vector<QLayoutItem*>> WrappingRow::Rows(int width) const {
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty()) {
            shown.push_back(item);
        }
    }
    const auto fill = [&](size_t most) {
        std::vector<std::vector<QLayoutItem*>> rows;
        int used = 0;
        for (QLayoutItem* item : shown) {
            const int w = item->sizeHint().width();
            if (rows.empty() || rows.back().size() >= most || used + m_hSpacing + w > width) {
                rows.emplace_back();
                used = w;
            } else {
                used += m_hSpacing + w;
            }
            rows.back().push_back(item);
        }
        return rows;
    };
    std::vector<std::vector<QLayoutItem*>> rows = fill(shown.size());
    if (rows.size() > 1) {
        const size_t even = (shown.size() + rows.size() - 1) / rows.size();
        if (auto balanced = fill(even); balanced.size() == rows.size()) {
            rows = std::move(balanced);
        }
    }
    return rows;
}

int WrappingRow::Height(const std::vector<std::vector<QLayoutItem*>>& rows) const {
    int height = 0;
    for (const auto& row : rows) {
        int tallest = 0;
        for (const QLayoutItem* item : row) {
            tallest = std::max(tallest, item->sizeHint().height());
        }
        height += (height > 0 ? m_vSpacing : 0) + tallest;
    }
    return height;
}

int WrappingRow::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    return Height(Rows(width - m.left() - m.right())) + m.top() + m.bottom();
}

// As narrow as the widest item, as tall as one row: the height for a width comes from
// heightForWidth.
QSize WrappingRow::minimumSize() const {
    QSize least;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty()) {
            least = least.expandedTo(item->sizeHint());
        }
    }
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// All in one row.
QSize WrappingRow::sizeHint() const {
    const auto rows = Rows(QWIDGETSIZE_MAX);
    int width = 0;
    for (const auto& row : rows) {
        for (const QLayoutItem* item : row) {
            width += (width > 0 ? m_hSpacing : 0) + item->sizeHint().width();
        }
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), Height(rows) + m.top() + m.bottom()};
}

void WrappingRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    int y = inner.top();
    for (const auto& row : Rows(inner.width())) {
        int width = -m_hSpacing;
        int tallest = 0;
        for (const QLayoutItem* item : row) {
            width += m_hSpacing + item->sizeHint().width();
            tallest = std::max(tallest, item->sizeHint().height());
        }
        int x = std::max(inner.left(), inner.right() + 1 - width);
        for (QLayoutItem* item : row) {
            const QSize size = item->sizeHint();
            item->setGeometry(QRect(QPoint(x, y + (tallest - size.height()) / 2), size));
            x += size.width() + m_hSpacing;
        }
        y += tallest + m_vSpacing;
    }
}

} // namespace platform
