#include "cueplayer.h"

#include <QDir>
#include <QUrl>

SoundEffectPlayer::SoundEffectPlayer() = default;

SoundEffectPlayer::~SoundEffectPlayer()
{
    qDeleteAll(m_effects);
}

void SoundEffectPlayer::play(const QString &file)
{
    // While the file is still loading, QSoundEffect queues the request and plays once it is ready.
    effectFor(file)->play();
}

QSoundEffect::Status SoundEffectPlayer::status(const QString &file) const
{
    const QSoundEffect *effect = m_effects.value(QDir::current().absoluteFilePath(file));
    return effect ? effect->status() : QSoundEffect::Null;
}

QSoundEffect *SoundEffectPlayer::effectFor(const QString &file)
{
    const QString path = QDir::current().absoluteFilePath(file);
    QSoundEffect *&effect = m_effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect;
}
