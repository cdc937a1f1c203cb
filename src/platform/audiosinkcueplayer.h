#pragma once

#include "cueplayer.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

// Plays WAV files through Qt Multimedia's audio output. The file is read, relative to the working
// directory, each time it is played, and every cue gets a fresh output, so a sound server that
// went away and came back is found again on the next cue.
class AudioSinkCuePlayer : public CuePlayer {
public:
    AudioSinkCuePlayer();
    ~AudioSinkCuePlayer() override;

    void play(const QString &file) override;

    // True while a cue has been handed to the audio output and has not finished or failed.
    bool playing() const;

private:
    void stop();

    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};
