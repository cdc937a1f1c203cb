#pragma once

// Runs Tavimo from start to end on an existing QApplication and returns the exit status.
int RunTavimo();
