#pragma once

#include <QIcon>

// Pictures of the editors' tool-bar buttons and the question window.
enum class Glyph { Up, Down, Remove, Edit, Replace, Store, Open, EditName, Rename, Question };

// The desktop theme's icon for glyph, or a small drawing of our own when the theme
// has none.
QIcon editorIcon(Glyph glyph);
