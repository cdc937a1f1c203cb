#pragma once

#include <QString>

#include <memory>

// Starts a sound file playing in the background and returns at once. A new cue stops the one
// still playing. A missing or unplayable file, or a machine without sound, plays nothing and
// says nothing.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString &file) = 0;
};

// The platform's own way of playing the cues (chosen by the build).
std::unique_ptr<CuePlayer> MakeCuePlayer();
