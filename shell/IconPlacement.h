#pragma once

// Where an icon of `icon` pixels sits centred in `client` pixels; rounds half up, so a
// 0-pixel client gives -15 for a 32-pixel icon, not -16.
constexpr int CentredIconOffset(int client, int icon) {
    return (client - icon + 1) / 2;
}
