#include "AccessibleReader.h"

#include "Api.h"
#include "api/Win32.h"

#include <oleacc.h>

namespace {

std::string Taken(BSTR text) {
    if (!text) {
        return {};
    }
    std::string utf8 = w32::Utf8(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return utf8;
}

SystemRole RoleFrom(long code) {
    switch (code) {
    case ROLE_SYSTEM_PUSHBUTTON:
        return SystemRole::PushButton;
    case ROLE_SYSTEM_CHECKBUTTON:
        return SystemRole::CheckButton;
    case ROLE_SYSTEM_RADIOBUTTON:
        return SystemRole::RadioButton;
    case ROLE_SYSTEM_GROUPING:
        return SystemRole::Grouping;
    case ROLE_SYSTEM_STATICTEXT:
        return SystemRole::StaticText;
    case ROLE_SYSTEM_TEXT:
        return SystemRole::Text;
    case ROLE_SYSTEM_LIST:
        return SystemRole::List;
    case ROLE_SYSTEM_GRAPHIC:
        return SystemRole::Graphic;
    default:
        return SystemRole::Other;
    }
}

} // namespace

AccessibleView ReadAccessible(void* window) {
    AccessibleView view;
    static const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    IAccessible* object = nullptr;
    if (!com ||
        FAILED(AccessibleObjectFromWindow(static_cast<HWND>(window), OBJID_CLIENT,
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object) {
        return view;
    }
    view.found = true;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text))) {
        view.name = Taken(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) {
        view.description = Taken(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text))) {
        view.value = Taken(text);
    }
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
        view.roleCode = role.lVal;
        view.role = RoleFrom(role.lVal);
    }
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) {
        view.unavailable = state.lVal & STATE_SYSTEM_UNAVAILABLE;
        view.readOnly = state.lVal & STATE_SYSTEM_READONLY;
        view.focusable = state.lVal & STATE_SYSTEM_FOCUSABLE;
    }
    object->Release();
    return view;
}
