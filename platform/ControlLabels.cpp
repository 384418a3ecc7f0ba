#include "ControlLabels.h"

#include "Resources.h"

#include <climits>

namespace platform {
namespace {

struct Rect {
    int left, top, right, bottom;
};

Rect RectOf(const ControlTemplate& c) {
    return {c.x, c.y, c.x + c.cx, c.y + c.cy};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool OverlapsVertically(const Rect& a, const Rect& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

bool OverlapsHorizontally(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right;
}

bool IsField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ListBox;
}

// A label may touch its control by a unit or two, as templates drawn by hand do.
constexpr int kTouch = 2;
// A unit after a field stands close to it.
constexpr int kUnitGap = 12;

} // namespace

int GroupBoxAround(const DialogTemplate& dialog, std::size_t control) {
    const Rect inner = RectOf(dialog.controls[control]);
    int best = -1;
    long bestArea = LONG_MAX;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& g = dialog.controls[i];
        if (i == control || g.kind != ControlKind::GroupBox || !Holds(RectOf(g), inner)) {
            continue;
        }
        const long area = static_cast<long>(g.cx) * g.cy;
        if (area < bestArea) {
            best = static_cast<int>(i);
            bestArea = area;
        }
    }
    return best;
}

const char* LabelOf(const DialogTemplate& dialog, std::size_t control) {
    const std::vector<ControlTemplate>& controls = dialog.controls;
    const Rect self = RectOf(controls[control]);
    const int box = GroupBoxAround(dialog, control);

    const char* left = nullptr;
    int leftGap = INT_MAX;
    const char* above = nullptr;
    int aboveGap = INT_MAX;
    std::size_t aboveIndex = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& t = controls[i];
        if (i == control || t.kind != ControlKind::Text || GroupBoxAround(dialog, i) != box) {
            continue;
        }
        const Rect r = RectOf(t);
        if (OverlapsVertically(r, self) && r.right <= self.left + kTouch &&
            self.left - r.right < leftGap) {
            left = t.caption;
            leftGap = self.left - r.right;
        }
        if (OverlapsHorizontally(r, self) && r.bottom <= self.top + kTouch &&
            self.top - r.bottom < aboveGap) {
            above = t.caption;
            aboveGap = self.top - r.bottom;
            aboveIndex = i;
        }
    }
    if (left) {
        return left;
    }
    if (above) {
        // Another field between the text and this one has the text for itself.
        const Rect label = RectOf(controls[aboveIndex]);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect r = RectOf(controls[i]);
            if (i != control && IsField(controls[i].kind) && OverlapsHorizontally(r, self) &&
                r.top >= label.bottom - kTouch && r.bottom <= self.top + kTouch) {
                above = nullptr;
                break;
            }
        }
        if (above) {
            return above;
        }
    }
    return box >= 0 ? controls[static_cast<std::size_t>(box)].caption : nullptr;
}

const char* TextAfter(const DialogTemplate& dialog, std::size_t control) {
    const std::vector<ControlTemplate>& controls = dialog.controls;
    const Rect self = RectOf(controls[control]);
    const int box = GroupBoxAround(dialog, control);
    const char* after = nullptr;
    int gap = kUnitGap + 1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& t = controls[i];
        if (i == control || t.kind != ControlKind::Text || GroupBoxAround(dialog, i) != box) {
            continue;
        }
        const Rect r = RectOf(t);
        if (OverlapsVertically(r, self) && r.left >= self.right - kTouch &&
            r.left - self.right < gap) {
            after = t.caption;
            gap = r.left - self.right;
        }
    }
    return after;
}

std::string WithoutMnemonicMarks(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        out += caption[i];
    }
    return out;
}

std::string AccessibleName(const DialogTemplate& dialog, std::size_t control) {
    const ControlTemplate& c = dialog.controls[control];
    if (c.kind == ControlKind::Icon) {
        return {}; // a picture without words; its caption names the resource
    }
    const char* name = c.id != IDC_STATIC ? FindAccessibleName(dialog.id, c.id) : nullptr;
    if (!name) {
        name = IsField(c.kind) ? LabelOf(dialog, control) : c.caption;
    }
    return WithoutMnemonicMarks(name ? name : "");
}

std::string AccessibleDescription(const DialogTemplate& dialog, std::size_t control) {
    const char* unit =
        IsField(dialog.controls[control].kind) ? TextAfter(dialog, control) : nullptr;
    return unit ? unit : "";
}

} // namespace platform
