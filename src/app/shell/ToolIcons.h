#pragma once
// The images of the tool bars and menus, drawn by code so that they scale
// with the screen and need no image files.
#include <QIcon>

namespace shell {

enum class TIcon {
    OpenRef, OpenAdd, Delete, Reload, Save, Print, Previous, Next, SortClosed, SortOpen,
    Unzoom, CommonZoom, NextClimb, NextSection, Move, Undo, Categories, Mirror,
    Marker, Slope, HeartRate, Power, Fitness, Options, Info, Race, Calculator, Exit
};

QIcon ToolIcon(TIcon Kind);

}  // namespace shell
