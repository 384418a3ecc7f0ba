#pragma once

#include <QLayout>

#include <vector>

namespace platform {

// A row of items at their natural widths, right-aligned, that breaks into as many rows as the
// width needs, the items spread evenly over them, in their order from the left and the top. A
// window with it can be narrower than its row of buttons without cutting one off.
class WrappingRow : public QLayout {
public:
    WrappingRow(int horizontalSpacing, int verticalSpacing);
    ~WrappingRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The shown items of each row, for a width.
    std::vector<std::vector<QLayoutItem*>> Rows(int width) const;
    int Height(const std::vector<std::vector<QLayoutItem*>>& rows) const;

    std::vector<QLayoutItem*> m_items;
    int m_hSpacing;
    int m_vSpacing;
};

} // namespace platform
