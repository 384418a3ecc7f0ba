#include "DataExchange.h"

#include "DialogWindow.h"
#include "Native.h"
#include "NumberText.h"
#include "WinApp.h"
#include "Wnd.h"

#include <QLineEdit>

#include <string>

namespace {

constexpr const char* kNotANumber = "请输入一个数字。";

std::string RangeMessage(const std::string& low, const std::string& high) {
    return "请输入一个介于 " + low + " 和 " + high + " 之间的数字。";
}

const platform::ControlInfo* ControlIn(CDataExchange* pDX, int id) {
    platform::NativeWindow* native = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->Native() : nullptr;
    return native && native->dialog ? native->dialog->Control(id) : nullptr;
}

QLineEdit* EditIn(CDataExchange* pDX, int id) {
    const platform::ControlInfo* info = ControlIn(pDX, id);
    return info ? qobject_cast<QLineEdit*>(info->widget) : nullptr;
}

template <class T, class Parse, class Format>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, Parse parse, Format format) {
    if (pDX->Failed()) {
        return;
    }
    pDX->SetLastControl(id);
    QLineEdit* edit = EditIn(pDX, id);
    if (!edit) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(format(value)));
        return;
    }
    const auto parsed = parse(edit->text().toStdString());
    if (!parsed) {
        pDX->Fail(kNotANumber); // the member keeps its value
        return;
    }
    value = *parsed;
}

template <class T, class Format>
void CheckRange(CDataExchange* pDX, T value, T low, T high, Format format) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) {
        return;
    }
    if (value < low || value > high) {
        pDX->Fail(RangeMessage(format(low), format(high)).c_str());
    }
}

} // namespace

void CDataExchange::Fail(LPCTSTR message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    // A disabled (result) field cannot take the focus.
    const platform::ControlInfo* info = ControlIn(this, m_lastControl);
    if (info && platform::IsEnabled(*info)) {
        info->widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(info->widget)) {
            edit->selectAll();
        }
    }
    m_failed = true;
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    ExchangeNumber(pDX, id, value, platform::ParseDouble, platform::FormatDouble);
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    ExchangeNumber(pDX, id, value, platform::ParseFloat, platform::FormatFloat);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minValue, double maxValue) {
    CheckRange(pDX, value, minValue, maxValue, platform::FormatDouble);
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minValue, float maxValue) {
    CheckRange(pDX, value, minValue, maxValue, platform::FormatFloat);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX->Failed()) {
        return;
    }
    pDX->SetLastControl(id);
    platform::NativeWindow& native = control.AttachNative();
    if (native.widget) {
        return; // attached already
    }
    if (const platform::ControlInfo* info = ControlIn(pDX, id)) {
        native.widget = info->widget;
        native.style = info->style;
    }
}
