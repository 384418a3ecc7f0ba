#include "DataExchange.h"

#include "Api.h"
#include "Native.h"
#include "NumberText.h"
#include "WinApp.h"
#include "Wnd.h"

#include <string>

namespace {

constexpr const char* kNotANumber = "请输入一个数字。";

std::string RangeMessage(const std::string& low, const std::string& high) {
    return "请输入一个介于 " + low + " 和 " + high + " 之间的数字。";
}

w32::Window DialogIn(CDataExchange* pDX) {
    platform::NativeWindow* native = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->Native() : nullptr;
    return native ? native->hwnd : nullptr;
}

// The control of the dialog's template with this id, as a window; nullptr for none.
w32::Window ControlIn(CDataExchange* pDX, int id, ControlKind* kind = nullptr,
                      unsigned* style = nullptr) {
    platform::NativeWindow* native = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->Native() : nullptr;
    if (!native || !native->hwnd || !native->dialogTemplate || id == IDC_STATIC) {
        return nullptr;
    }
    for (const ControlTemplate& c : native->dialogTemplate->controls) {
        if (c.id == id) {
            if (kind) {
                *kind = c.kind;
            }
            if (style) {
                *style = c.style;
            }
            return w32::Child(native->hwnd, id);
        }
    }
    return nullptr;
}

w32::Window EditIn(CDataExchange* pDX, int id) {
    ControlKind kind{};
    w32::Window control = ControlIn(pDX, id, &kind);
    return control && kind == ControlKind::Edit ? control : nullptr;
}

template <class T, class Parse, class Format>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, Parse parse, Format format) {
    if (pDX->Failed()) {
        return;
    }
    pDX->SetLastControl(id);
    w32::Window edit = EditIn(pDX, id);
    if (!edit) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        w32::SetText(edit, format(value));
        return;
    }
    const auto parsed = parse(w32::Text(edit));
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
    ControlKind kind{};
    if (w32::Window control = ControlIn(this, m_lastControl, &kind)) {
        w32::FocusControl(DialogIn(this), control);
        if (kind == ControlKind::Edit) {
            w32::SelectAllText(control);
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
    unsigned style = 0;
    w32::Window window = ControlIn(pDX, id, nullptr, &style);
    // Attached to this run's control: a dialog run again has new windows.
    if (window && native.hwnd != window) {
        native.hwnd = window;
        native.style = style;
    }
}
