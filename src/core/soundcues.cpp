/*
 * Stateless choices of the cue's file, whether it plays and the switch's caption, made from flags
 * the caller keeps.
 */
#include "soundcues.h"

#include "texts.h"

namespace tavimo {

std::string_view CueFile(Cue cue)
{
    return cue == Cue::Applause ? "Sound/Claps.wav" : "Sound/Oops.wav";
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
