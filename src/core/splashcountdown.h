#pragma once

namespace tavimo {

// The splash window counts its timer's one-second ticks: the first five are counted, the sixth
// (about six seconds after it appeared) closes it. Returns true when the window should close;
// ticks that arrive after that keep answering true and change nothing.
inline constexpr int kSplashTicksCounted = 5;
inline constexpr int kSplashTickMilliseconds = 1000;
bool SplashTick(int &ticksCounted);

} // namespace tavimo
