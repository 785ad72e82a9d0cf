#pragma once
// The program's icon, drawn by code: a mountain profile under an evening
// sky. The window uses it, and the build writes it as the PNG files of the
// installed program (tools/icon).
#include <QIcon>
#include <QImage>
#include <array>

namespace shell {

// The sizes of the installed icon (hicolor theme).
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at Size x Size pixels, transparent around its rounded square.
QImage DrawAppIcon(int Size);

// The window icon: the sizes up to 64 pixels. Each window hands all of
// them to the window system, and larger pictures only cost time there.
QIcon AppIcon();

}  // namespace shell
