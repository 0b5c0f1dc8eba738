#pragma once

#include <Qt>

namespace forms {

// A resizable frame with close and minimise boxes and no maximise box.
inline constexpr Qt::WindowFlags kResizableWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace forms
