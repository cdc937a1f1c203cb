#pragma once

// Gives the running application its title ("Tavimo": the taskbar entry and every message box's
// caption) and its icon. Needs the QApplication to exist.
void SetApplicationTitle();
void SetApplicationIcon();
