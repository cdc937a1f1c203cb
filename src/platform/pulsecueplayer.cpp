#include "pulsecueplayer.h"

#include "wavfile.h"

#include <QFile>

#include <pulse/pulseaudio.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Outcome = PulseCuePlayer::Outcome;

struct CueMailbox {
    explicit CueMailbox(PulseCuePlayer::Patience waits)
        : patience(waits)
    {
    }

    const PulseCuePlayer::Patience patience;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> request; // the newest cue asked for and not yet taken up
    bool quitting = false;
    std::uint64_t asked = 0; // cues asked for so far; the newest one's number
    std::uint64_t answered = 0; // the number of the cue that outcome belongs to
    Outcome outcome = Outcome::Pending;
    std::uint64_t serverEvents = 0; // bumped whenever the sound server reports something

    void report(std::uint64_t cue, Outcome what)
    {
        {
            const std::lock_guard lock(mutex);
            answered = cue;
            outcome = what;
        }
        changed.notify_all();
    }

    void serverEvent()
    {
        {
            const std::lock_guard lock(mutex);
            ++serverEvents;
        }
        changed.notify_all();
    }
};

namespace {

// Cues are short; anything far larger is not one of them and is not read into memory.
constexpr std::size_t kLargestCueFile = 16 * 1024 * 1024;
constexpr PulseCuePlayer::Patience kPatience {1500ms, 1500ms};
// A cue goes to the server in pieces of about this size: handed over in one write as large as the
// whole cue, back-to-back cues made PulseAudio 16 abort (an assertion on its shared memory
// blocks). Each piece is a whole number of frames, as the server takes nothing else.
constexpr std::size_t kWritePiece = 4096;

// Only a regular file is read: opening does not wait for a FIFO's writer, and a device that
// never ends (or a file that claims to be empty) is not read past the cap.
std::optional<std::vector<std::byte>> ReadCueFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::vector<std::byte> bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        const ssize_t got = ::read(fd, bytes.data() + had, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(had + static_cast<std::size_t>(got));
        if (bytes.size() > kLargestCueFile)
            return std::nullopt;
        if (got == 0)
            return bytes;
    }
}

pa_sample_format_t PulseFormat(tavimo::SampleKind kind)
{
    switch (kind) {
    case tavimo::SampleKind::Int16:
        return PA_SAMPLE_S16NE;
    case tavimo::SampleKind::Int32:
        return PA_SAMPLE_S32NE;
    case tavimo::SampleKind::Float32:
        return PA_SAMPLE_FLOAT32NE;
    }
    return PA_SAMPLE_INVALID;
}

// Holds the sound server's lock for a scope. The server's own thread holds it only while it
// runs one of our callbacks, which are all short.
class ServerLock {
public:
    explicit ServerLock(pa_threaded_mainloop *loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~ServerLock() { pa_threaded_mainloop_unlock(m_loop); }
    ServerLock(const ServerLock &) = delete;
    ServerLock &operator=(const ServerLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

enum class Progress { Waiting, Ready, Failed };

// The player thread's side: one connection to the sound server, kept between cues and made
// again when it breaks, and at most one cue playing on it.
class ServerSession {
public:
    explicit ServerSession(CueMailbox &mailbox)
        : m_mailbox(mailbox)
        , m_loop(pa_threaded_mainloop_new())
    {
        if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
        }
    }

    ~ServerSession()
    {
        if (!m_loop)
            return;
        stopCue();
        dropConnection();
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    ServerSession(const ServerSession &) = delete;
    ServerSession &operator=(const ServerSession &) = delete;

    void play(std::uint64_t number, const std::string &file)
    {
        stopCue(); // a new cue stops the one playing, even when it cannot play itself
        const auto bytes = ReadCueFile(file);
        auto sound = bytes ? tavimo::DecodeWav(*bytes) : std::nullopt;
        if (!sound) {
            m_mailbox.report(number, Outcome::Refused);
            return;
        }
        if (!connect()) {
            m_mailbox.report(number, Outcome::NoServer);
            return;
        }
        m_cue = std::make_unique<Cue>(Cue {number, std::move(sound->samples), &m_mailbox});
        if (!startStream(PulseFormat(sound->kind), sound->channels, sound->sampleRate)) {
            bool abandoned = false;
            {
                const ServerLock lock(m_loop);
                abandoned = m_cue->abandoned;
            }
            stopCue();
            if (abandoned)
                return; // a write was refused before the stream was seen ready: reported already
            // A server that takes this long has stopped answering: start afresh next time.
            dropConnection();
            m_mailbox.report(number, Outcome::NoServer);
        }
    }

private:
    struct Cue {
        std::uint64_t number;
        std::vector<std::byte> samples; // whole frames
        CueMailbox *mailbox;
        std::size_t frame = 1; // bytes in one frame: a sample of every channel
        std::size_t written = 0;
        pa_operation *drain = nullptr; // set once every sample has been handed over
        bool abandoned = false; // the server refused a write
    };

    bool connect()
    {
        if (!m_loop)
            return false;
        if (m_context) {
            const ServerLock lock(m_loop);
            if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
                return true;
        }
        dropConnection(); // broken, or the server went away: a fresh connection finds it again
        {
            const ServerLock lock(m_loop);
            m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tavimo");
            if (!m_context)
                return false;
            pa_context_set_state_callback(m_context, &ServerSession::onServerEvent, &m_mailbox);
            if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
                pa_context_unref(m_context);
                m_context = nullptr;
                return false;
            }
        }
        const bool ready = waitFor(m_mailbox.patience.connect, [this] {
            switch (pa_context_get_state(m_context)) {
            case PA_CONTEXT_READY:
                return Progress::Ready;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                return Progress::Failed;
            default:
                return Progress::Waiting;
            }
        });
        if (!ready)
            dropConnection();
        return ready;
    }

    bool startStream(pa_sample_format_t format, int channels, int rate)
    {
        const pa_sample_spec sampleFormat {
            format, static_cast<std::uint32_t>(rate), static_cast<std::uint8_t>(channels)};
        pa_channel_map map;
        pa_channel_map_init_extend(&map, sampleFormat.channels, PA_CHANNEL_MAP_WAVEEX);
        m_cue->frame = pa_frame_size(&sampleFormat);
        {
            const ServerLock lock(m_loop);
            m_stream = pa_stream_new(m_context, "Cue", &sampleFormat, &map);
            if (!m_stream)
                return false;
            pa_stream_set_state_callback(m_stream, &ServerSession::onServerEvent, &m_mailbox);
            pa_stream_set_write_callback(m_stream, &ServerSession::onWritable, m_cue.get());
            pa_stream_set_started_callback(m_stream, &ServerSession::onStarted, m_cue.get());
            // The whole cue is handed to the server at once (as much of it as the server takes),
            // so it plays to its end even when this program is starved of the CPU for a while.
            // It still starts at once: the server starts a stream as soon as its buffer is full.
            const std::uint32_t unset = static_cast<std::uint32_t>(-1);
            const std::size_t cueBytes = m_cue->samples.size();
            const auto queued = cueBytes == 0
                ? unset
                : static_cast<std::uint32_t>(
                    std::min<std::size_t>(cueBytes, std::numeric_limits<std::uint32_t>::max()));
            const pa_buffer_attr buffer {unset, queued, unset, unset, unset};
            if (pa_stream_connect_playback(
                    m_stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr)
                < 0)
                return false;
        }
        return waitFor(m_mailbox.patience.stream, [this] {
            switch (pa_stream_get_state(m_stream)) {
            case PA_STREAM_READY:
                return Progress::Ready;
            case PA_STREAM_FAILED:
            case PA_STREAM_TERMINATED:
                return Progress::Failed;
            default:
                return Progress::Waiting;
            }
        });
    }

    void stopCue()
    {
        if (m_stream) {
            const ServerLock lock(m_loop);
            // No callback of this cue runs after this block, so the cue can go.
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_write_callback(m_stream, nullptr, nullptr);
            pa_stream_set_started_callback(m_stream, nullptr, nullptr);
            if (m_cue && m_cue->drain) {
                pa_operation_cancel(m_cue->drain);
                pa_operation_unref(m_cue->drain);
            }
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        m_cue.reset();
    }

    void dropConnection()
    {
        if (!m_context)
            return;
        const ServerLock lock(m_loop);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    // Waits until the server has got somewhere, the timeout has passed or the player is closing.
    // What the server says is checked under its lock; the wait itself is on the mailbox, which
    // the server's callbacks ring.
    template<typename Check> bool waitFor(std::chrono::milliseconds timeout, Check check)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            std::uint64_t seen = 0;
            {
                const std::lock_guard lock(m_mailbox.mutex);
                if (m_mailbox.quitting)
                    return false;
                seen = m_mailbox.serverEvents;
            }
            Progress progress = Progress::Waiting;
            {
                const ServerLock lock(m_loop);
                progress = check();
            }
            if (progress != Progress::Waiting)
                return progress == Progress::Ready;
            std::unique_lock lock(m_mailbox.mutex);
            if (!m_mailbox.changed.wait_until(lock, deadline,
                    [&] { return m_mailbox.quitting || m_mailbox.serverEvents != seen; }))
                return false;
        }
    }

    // The callbacks run on the sound server's thread, holding its lock.
    template<typename Object> static void onServerEvent(Object *, void *mailbox)
    {
        static_cast<CueMailbox *>(mailbox)->serverEvent();
    }

    static void onWritable(pa_stream *stream, std::size_t room, void *data)
    {
        auto *cue = static_cast<Cue *>(data);
        // Whole frames only, in every write: 6-channel 16-bit frames (12 bytes) do not divide
        // 4096, and the server refuses a write that ends inside a frame.
        const std::size_t piece = kWritePiece / cue->frame * cue->frame;
        const std::size_t left = cue->samples.size() - cue->written;
        const std::size_t now = std::min(room, left) / cue->frame * cue->frame;
        for (std::size_t done = 0; done < now;) {
            const std::size_t size = std::min(now - done, piece);
            if (pa_stream_write(
                    stream, cue->samples.data() + cue->written, size, nullptr, 0, PA_SEEK_RELATIVE)
                < 0) {
                abandon(stream, cue);
                return;
            }
            cue->written += size;
            done += size;
        }
        if (cue->written == cue->samples.size() && !cue->drain) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            cue->drain = pa_stream_drain(stream, &ServerSession::onDrained, cue);
        }
    }

    // The server would not take part of the cue: it is not played at all rather than played with
    // a gap, and the stream goes. The next cue starts afresh (on a fresh connection if this one
    // broke).
    static void abandon(pa_stream *stream, Cue *cue)
    {
        cue->abandoned = true;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_started_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        cue->mailbox->report(cue->number, Outcome::Failed);
    }

    static void onStarted(pa_stream *, void *data)
    {
        const auto *cue = static_cast<Cue *>(data);
        cue->mailbox->report(cue->number, Outcome::Playing);
    }

    static void onDrained(pa_stream *, int success, void *data)
    {
        const auto *cue = static_cast<Cue *>(data);
        cue->mailbox->report(cue->number, success ? Outcome::Finished : Outcome::NoServer);
    }

    CueMailbox &m_mailbox;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    std::unique_ptr<Cue> m_cue;
};

void RunPlayerThread(CueMailbox &mailbox)
{
    ServerSession session(mailbox);
    for (;;) {
        std::string file;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mailbox.mutex);
            mailbox.changed.wait(lock, [&] { return mailbox.quitting || mailbox.request; });
            if (mailbox.quitting)
                return;
            file = std::move(*mailbox.request);
            mailbox.request.reset();
            number = mailbox.asked;
        }
        session.play(number, file);
    }
}

} // namespace

std::unique_ptr<CuePlayer> MakeCuePlayer()
{
    return std::make_unique<PulseCuePlayer>();
}

PulseCuePlayer::PulseCuePlayer()
    : PulseCuePlayer(kPatience)
{
}

PulseCuePlayer::PulseCuePlayer(Patience patience)
    : m_mailbox(std::make_unique<CueMailbox>(patience))
    , m_thread(RunPlayerThread, std::ref(*m_mailbox))
{
}

PulseCuePlayer::~PulseCuePlayer()
{
    {
        const std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->quitting = true;
    }
    m_mailbox->changed.notify_all();
    m_thread.join(); // every wait on that thread gives way to quitting at once
}

void PulseCuePlayer::play(const QString &file)
{
    {
        const std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->request = QFile::encodeName(file).toStdString();
        ++m_mailbox->asked;
        m_mailbox->outcome = Outcome::Pending;
    }
    m_mailbox->changed.notify_all();
}

PulseCuePlayer::Outcome PulseCuePlayer::waitForOutcome(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mailbox->mutex);
    m_mailbox->changed.wait_for(lock, timeout, [this] {
        return m_mailbox->answered == m_mailbox->asked && m_mailbox->outcome != Outcome::Pending;
    });
    return m_mailbox->answered == m_mailbox->asked ? m_mailbox->outcome : Outcome::Pending;
}
