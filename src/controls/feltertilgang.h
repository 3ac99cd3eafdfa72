#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The screen reader's view of the field grids: buttons, texts, list entries or one
// header, as the grid's FeltArt says. Installed once, by the first grid made.
void InstallerFelterTilgang();
