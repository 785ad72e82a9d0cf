#pragma once
// The notes of this release that the start window shows: what is new, and
// the fixes and hints. One line each, beginning "- ".
#include <QStringList>

namespace shell {

QStringList ReleaseNews();
QStringList ReleaseFixes();

}  // namespace shell
