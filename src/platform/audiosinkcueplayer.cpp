/*
 * Plays a cue by reading the whole WAV file, finding its samples with ParseWav and letting a new
 * QAudioSink pull them from m_buffer. Sound is still coming out after play() returns, so the
 * buffer and the sink are members. Both play() and the destructor call stop() first to take down
 * the previous cue.
 */
#include "audiosinkcueplayer.h"

#include "wavfile.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <span>

namespace {

// Cues are short; anything far larger is not one of them and is not read into memory.
constexpr qint64 kLargestCueFile = 16 * 1024 * 1024;

QAudioFormat::SampleFormat QtSampleFormat(tavimo::SampleKind kind)
{
    switch (kind) {
    case tavimo::SampleKind::UInt8:
        return QAudioFormat::UInt8;
    case tavimo::SampleKind::Int16:
        return QAudioFormat::Int16;
    case tavimo::SampleKind::Int32:
        return QAudioFormat::Int32;
    case tavimo::SampleKind::Float32:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

} // namespace

std::unique_ptr<CuePlayer> MakeCuePlayer()
{
    return std::make_unique<AudioSinkCuePlayer>();
}

AudioSinkCuePlayer::AudioSinkCuePlayer() = default;

AudioSinkCuePlayer::~AudioSinkCuePlayer()
{
    stop();
}

void AudioSinkCuePlayer::play(const QString &file)
{
    // Also closes m_buffer, whose setData does nothing while it is open.
    stop();

    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly) || wav.size() > kLargestCueFile)
        return;
    const QByteArray bytes = wav.readAll();
    const auto sound = tavimo::ParseWav(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    if (!sound)
        return;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;

    QAudioFormat format;
    format.setSampleFormat(QtSampleFormat(sound->kind));
    format.setChannelCount(sound->channels);
    format.setSampleRate(sound->sampleRate);

    // The samples alone, as the sink would play the header's bytes as sound.
    m_buffer.setData(bytes.mid(
        static_cast<qsizetype>(sound->dataOffset), static_cast<qsizetype>(sound->dataSize)));
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(output, format);
    m_sink->start(&m_buffer);
}

bool AudioSinkCuePlayer::playing() const
{
    // A sink that has run out of data turns idle, which counts as finished.
    return m_sink && m_sink->state() == QAudio::ActiveState;
}

void AudioSinkCuePlayer::stop()
{
    // The sink goes first, as it reads from the buffer closed below.
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
}
