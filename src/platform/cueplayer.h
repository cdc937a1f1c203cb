#pragma once

#include <QHash>
#include <QSoundEffect>
#include <QString>

// Starts a sound file playing in the background; the call returns at once.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString &file) = 0;
};

// Plays WAV files through Qt Multimedia. A file is resolved against the working directory when
// it is first played and then kept loaded. A missing or unreadable file, or a machine without
// an audio output, plays nothing and says nothing.
class SoundEffectPlayer : public CuePlayer {
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;

    void play(const QString &file) override;

    // How far loading the file has got; Null before it is first played.
    QSoundEffect::Status status(const QString &file) const;

private:
    QSoundEffect *effectFor(const QString &file);

    QHash<QString, QSoundEffect *> m_effects;
};
