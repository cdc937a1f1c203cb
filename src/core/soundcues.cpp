/*
 * Maps a cue to its WAV or MP3 path, and the sound state to whether cues play and which caption
 * the switch shows.
 */
#include "soundcues.h"

#include "texts.h"

namespace tavimo {

std::string_view CueFile(Cue cue)
{
    return cue == Cue::Applause ? "Sound/Claps.wav" : "Sound/Oops.wav";
}

std::string_view WebCueFile(Cue cue)
{
    return cue == Cue::Applause ? "Sound/Claps.mp3" : "Sound/Oops.mp3";
}

bool CueWanted(bool soundOn, bool soundMissing)
{
    return soundOn && !soundMissing;
}

std::string_view SoundSwitchCaption(bool soundOn)
{
    return soundOn ? kSoundOffCaption : kSoundOnCaption;
}

} // namespace tavimo
