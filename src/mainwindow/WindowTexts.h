#pragma once

#include <QString>

// A window's own text constants, looked up like the program's named texts: by the key (the window's
// class name, a point and the constant's name) through Qt's id-based translation, with the literal as
// the default.
namespace WindowTexts
{
QString text(const char* key, const char* fallback);
} // namespace WindowTexts
