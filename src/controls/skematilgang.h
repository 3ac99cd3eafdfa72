#pragma once

// The screen reader's view of the schema grid: a table of header and ordinary cells.
// Installed once, by the first schema grid made.
void InstallerSkemaTilgang();
