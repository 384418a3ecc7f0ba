#include "ListBox.h"

#include "DialogTemplate.h"
#include "Native.h"

#include <QListWidget>

namespace {
QListWidget* ListOf(const CListBox& box) {
    platform::NativeWindow* native = box.Native();
    return native ? qobject_cast<QListWidget*>(native->widget.data()) : nullptr;
}
} // namespace

BOOL CListBox::IsAttached() const {
    return ListOf(*this) ? TRUE : FALSE;
}

void CListBox::ResetContent() {
    if (QListWidget* list = ListOf(*this)) {
        list->clear();
    }
}

int CListBox::AddString(LPCTSTR text) {
    QListWidget* list = ListOf(*this);
    if (!list) {
        return -1;
    }
    auto* item = new QListWidgetItem(platform::Utf8Text(text));
    const bool right = (Native()->style & cs::Right) != 0;
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    list->addItem(item);
    return list->count() - 1;
}

int CListBox::GetCount() const {
    QListWidget* list = ListOf(*this);
    return list ? list->count() : 0;
}

CString CListBox::GetText(int index) const {
    QListWidget* list = ListOf(*this);
    if (!list || index < 0 || index >= list->count()) {
        return CString();
    }
    return CString(list->item(index)->text().toStdString().c_str());
}
