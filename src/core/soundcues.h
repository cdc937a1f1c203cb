#pragma once

#include <string_view>

namespace tavimo {

enum class Cue {
    Applause, // a right answer
    Oops, // a wrong answer
};

// The cue's sound file, relative to the working directory.
std::string_view CueFile(Cue cue);

// The web page's copy of the cue, relative to the page: the same sound in MP3, which every
// browser decodes, at a fifth of the WAV file's bytes (scripts/build-web.sh encodes it).
std::string_view WebCueFile(Cue cue);

// Cues play only while the player wants them and nothing has ruled the sound files out.
bool CueWanted(bool soundOn, bool soundMissing);

// The letter that, pressed with Ctrl, switches the sound from the keyboard.
inline constexpr char kSoundShortcutLetter = 'M';

// The sound switch names what a click will do.
std::string_view SoundSwitchCaption(bool soundOn);

} // namespace tavimo
