#include "TemplateForm.h"

#include <cstdlib>

namespace platform {
namespace {

w32::Item ItemFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return w32::Item::PushButton;
    case ControlKind::DefPushButton:
        return w32::Item::DefPushButton;
    case ControlKind::AutoRadioButton:
        return w32::Item::RadioButton;
    case ControlKind::AutoCheckBox:
        return w32::Item::CheckBox;
    case ControlKind::GroupBox:
        return w32::Item::GroupBox;
    case ControlKind::Text:
        return w32::Item::Text;
    case ControlKind::Edit:
        return w32::Item::Edit;
    case ControlKind::ListBox:
        return w32::Item::ListBox;
    case ControlKind::Icon:
        return w32::Item::Icon;
    }
    return w32::Item::Text;
}

struct Flag {
    unsigned from, to;
};
constexpr Flag kControlMarks[] = {
    {cs::Group, w32::mark::Group},
    {cs::TabStop, w32::mark::TabStop},
    {cs::Disabled, w32::mark::Disabled},
    {cs::Border, w32::mark::Border},
    {cs::Right, w32::mark::Right},
    {cs::Center, w32::mark::Center},
    {cs::VCenter, w32::mark::VCenter},
    {cs::AutoHScroll, w32::mark::AutoHScroll},
    {cs::VScroll, w32::mark::VScroll},
    {cs::Notify, w32::mark::Notify},
    {cs::NoIntegralHeight, w32::mark::NoIntegralHeight},
    {cs::StaticEdge, w32::mark::StaticEdge},
    {cs::NoPrefix, w32::mark::NoPrefix},
};
constexpr Flag kDialogMarks[] = {
    {ds::Popup, w32::frame::Popup},
    {ds::Visible, w32::frame::Visible},
    {ds::Caption, w32::frame::Caption},
    {ds::SysMenu, w32::frame::SysMenu},
    {ds::ModalFrame, w32::frame::ModalFrame},
    {ds::MinimizeBox, w32::frame::MinimizeBox},
    {ds::MaximizeBox, w32::frame::MaximizeBox},
    {ds::AppWindow, w32::frame::AppWindow},
};

template <std::size_t N> unsigned Translate(unsigned marks, const Flag (&table)[N]) {
    unsigned out = 0;
    for (const Flag& f : table) {
        if (marks & f.from) {
            out |= f.to;
        }
    }
    return out;
}

} // namespace

w32::DialogForm FormFor(const DialogTemplate& tmpl) {
    w32::DialogForm form{Translate(tmpl.style, kDialogMarks),
                         tmpl.x,
                         tmpl.y,
                         tmpl.cx,
                         tmpl.cy,
                         tmpl.fontFace ? tmpl.fontFace : "",
                         tmpl.pointSize,
                         tmpl.title ? tmpl.title : "",
                         {}};
    for (const ControlTemplate& c : tmpl.controls) {
        const char* caption = c.caption ? c.caption : "";
        const unsigned iconId = c.kind == ControlKind::Icon
                                    ? static_cast<unsigned>(std::strtoul(caption, nullptr, 10))
                                    : 0;
        form.items.push_back({c.id, ItemFor(c.kind), caption, iconId, c.x, c.y, c.cx, c.cy,
                              Translate(c.style, kControlMarks)});
    }
    return form;
}

} // namespace platform
