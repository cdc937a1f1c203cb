#include "guitestsupport.h"
#include "pulsecueplayer.h"
#include "unitmain.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace {

// Writes what the window asks of it, in order, beside the window's messages.
class RecordingPlayer : public CuePlayer {
public:
    explicit RecordingPlayer(QStringList &log)
        : m_log(log)
    {
    }
    void play(const QString &file) override { m_log << "play " + file; }

private:
    QStringList &m_log;
};

// A sound system that runs the event loop while a cue starts, as some do while they open or
// close an output.
class EventPumpingPlayer : public CuePlayer {
public:
    void play(const QString &) override
    {
        QCoreApplication::processEvents();
        ++plays;
    }
    int plays = 0;
};

using namespace std::chrono_literals;

// What a cue file can be made to hold, in a fresh Sound folder.
using FileMaker = std::function<bool(const QString &path)>;

QByteArray ShippedClaps()
{
    QFile claps(TAVIMO_SOUND_DIR "/Claps.wav");
    return claps.open(QIODevice::ReadOnly) ? claps.readAll() : QByteArray();
}

FileMaker Holding(const QByteArray &content)
{
    return [content](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
}

// The shipped applause with its sample rate (and byte rate) changed.
QByteArray ClapsAtRate(quint32 rate)
{
    QByteArray claps = ShippedClaps();
    for (int i = 0; i < 4; ++i) {
        claps[24 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
        claps[28 + i] = static_cast<char>(((rate * 2) >> (8 * i)) & 0xFF);
    }
    return claps;
}

// A cue tried in a folder of its own; the working directory is put back afterwards.
class CueFolder {
public:
    explicit CueFolder(const FileMaker &make)
        : m_previous(QDir::currentPath())
    {
        made = m_dir.isValid() && QDir(m_dir.path()).mkdir("Sound")
            && (!make
                || (make(m_dir.filePath("Sound/Claps.wav"))
                    && make(m_dir.filePath("Sound/Oops.wav"))));
        QDir::setCurrent(m_dir.path());
    }
    ~CueFolder() { QDir::setCurrent(m_previous); }
    CueFolder(const CueFolder &) = delete;
    CueFolder &operator=(const CueFolder &) = delete;
    bool made = false;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

using Outcome = PulseCuePlayer::Outcome;

const char *Named(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Pending:
        return "Pending";
    case Outcome::Refused:
        return "Refused";
    case Outcome::NoServer:
        return "NoServer";
    case Outcome::Playing:
        return "Playing";
    case Outcome::Finished:
        return "Finished";
    case Outcome::Failed:
        return "Failed";
    }
    return "?";
}

// Far longer than anything takes on a busy machine, far shorter than a player that hangs.
constexpr auto kGenerous = 20s;
// Patience far beyond the test's: a player that waits its patience out fails the test.
constexpr PulseCuePlayer::Patience kEndless {1h, 1h};

// Waits until the cue is done with: played to its end, or given up.
Outcome FinalOutcome(const PulseCuePlayer &player)
{
    Outcome outcome = Outcome::Pending;
    // What it has come to by then is the answer, whether the wait ran out or not.
    (void)QTest::qWaitFor(
        [&] {
            outcome = player.waitForOutcome(0ms);
            return outcome != Outcome::Pending && outcome != Outcome::Playing;
        },
        static_cast<int>(std::chrono::milliseconds(kGenerous).count()));
    return outcome;
}

// A private PulseAudio server with one null sink, and a recording of what that sink plays (its
// monitor): what is checked is the sound itself. Clients talk to it over its socket alone (no
// shared-memory ring), so what a client has sent a stopped server can be seen waiting there.
class PrivateSoundServer {
public:
    static constexpr int kRate = 22050;

    PrivateSoundServer()
    {
        const QString folder = m_dir.path();
        m_socket = folder + "/native";
        QFile script(folder + "/server.pa");
        if (!m_dir.isValid() || !script.open(QIODevice::WriteOnly))
            return;
        script.write(
            QStringLiteral("load-module module-null-sink sink_name=cues rate=%1 channels=1\n"
                           "set-default-sink cues\n"
                           "load-module module-native-protocol-unix auth-anonymous=1 "
                           "srbchannel=no socket=%2\n")
                .arg(kRate)
                .arg(m_socket)
                .toUtf8());
        script.close();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder);
        environment.insert("XDG_RUNTIME_DIR", folder);
        m_server.setProcessEnvironment(environment);
        m_server.start("pulseaudio",
            {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-F",
                script.fileName()});
        if (!m_server.waitForStarted()
            || !QTest::qWaitFor([this] { return pactl({"info"}); }, 20000))
            return;
        m_recording = folder + "/recording.raw";
        m_recorder.start("parec",
            {"--server", address(), "-d", "cues.monitor", "--format=s16le",
                QStringLiteral("--rate=%1").arg(kRate), "--channels=1", "--raw",
                "--latency-msec=20", m_recording});
        m_ready = m_recorder.waitForStarted()
            && QTest::qWaitFor([this] { return QFileInfo(m_recording).size() > 0; }, 20000);
    }

    ~PrivateSoundServer()
    {
        resume();
        for (QProcess *process : {&m_recorder, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished();
        }
    }

    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    bool ready() const { return m_ready; }
    QString socket() const { return m_socket; }
    QString address() const { return "unix:" + m_socket; }

    // Stops the server without ending it: it is there, but answers nothing.
    void stall() { ::kill(static_cast<pid_t>(m_server.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(m_server.processId()), SIGCONT); }

    // Runs pactl against this server and tells whether it succeeded; what it printed goes to out.
    bool pactl(const QStringList &arguments, QByteArray *out = nullptr) const
    {
        QProcess process;
        process.start("pactl", QStringList {"--server", address()} + arguments);
        const bool ran = process.waitForFinished(20000)
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (out)
            *out = process.readAllStandardOutput();
        return ran;
    }

    // The numbers the server gave the clients of that name that are connected to it now.
    QList<int> clientsNamed(const QString &name) const
    {
        QByteArray listing;
        if (!pactl({"list", "clients"}, &listing))
            return {};
        QList<int> numbers;
        for (const QString &client : QString::fromUtf8(listing).split("Client #"))
            if (client.contains(QStringLiteral("application.name = \"%1\"").arg(name)))
                numbers << client.section(QLatin1Char('\n'), 0, 0).toInt();
        return numbers;
    }

    // How far the recording has got, in samples.
    qint64 mark() const { return QFileInfo(m_recording).size() / 2; }

    // How long the first sound since the mark lasted, in seconds, once 0.3 s of quiet has followed
    // it; nothing until then. Loudness is judged over 50 ms windows.
    std::optional<double> heard(qint64 since) const
    {
        constexpr int kWindow = kRate / 20;
        constexpr int kQuietWindows = 6;
        QFile raw(m_recording);
        if (!raw.open(QIODevice::ReadOnly) || !raw.seek(since * 2))
            return std::nullopt;
        const QByteArray bytes = raw.readAll();
        const auto samples = bytes.size() / 2;
        QList<bool> loud;
        for (qsizetype start = 0; start + kWindow <= samples; start += kWindow) {
            double power = 0;
            for (qsizetype i = start; i < start + kWindow; ++i) {
                qint16 sample = 0;
                std::memcpy(&sample, bytes.constData() + 2 * i, 2);
                power += static_cast<double>(sample) * sample;
            }
            loud << (std::sqrt(power / kWindow) > 300);
        }
        const auto first = loud.indexOf(true);
        if (first < 0)
            return std::nullopt;
        int sounding = 0;
        for (auto i = first; i + kQuietWindows <= loud.size(); ++i) {
            if (!loud.mid(i, kQuietWindows).contains(true))
                return static_cast<double>(sounding) * kWindow / kRate;
            sounding += loud[i] ? 1 : 0;
        }
        return std::nullopt;
    }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QString m_recording;
    QProcess m_server;
    QProcess m_recorder;
    bool m_ready = false;
};

// Points the sound system's clients in this process at a server for a scope.
class UsingServer {
public:
    explicit UsingServer(const PrivateSoundServer &server)
        : m_had(qEnvironmentVariableIsSet("PULSE_SERVER"))
        , m_previous(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", server.address().toUtf8());
    }
    ~UsingServer()
    {
        if (m_had)
            qputenv("PULSE_SERVER", m_previous);
        else
            qunsetenv("PULSE_SERVER");
    }
    UsingServer(const UsingServer &) = delete;
    UsingServer &operator=(const UsingServer &) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};

// Bytes this process has sent to the server's socket that the server has not read yet.
int UnreadByServer(const QString &socket)
{
    const QByteArray path = QFile::encodeName(socket);
    int unread = 0;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_un peer {};
        socklen_t length = sizeof peer;
        struct stat status { };
        if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)
            || ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0
            || peer.sun_family != AF_UNIX || path != peer.sun_path)
            continue;
        int queued = 0;
        if (::ioctl(fd, SIOCOUTQ, &queued) == 0)
            unread += queued;
    }
    return unread;
}

// A cue of a steady half-loud 441 Hz square wave on every channel, at the null sink's rate:
// bits of 8 to 32 as integer samples, or 32-bit float.
QByteArray ToneWav(int channels, int bits, bool isFloat, double seconds)
{
    const int width = bits / 8;
    const int frames = static_cast<int>(seconds * PrivateSoundServer::kRate);
    QByteArray samples;
    for (int frame = 0; frame < frames; ++frame) {
        const bool high = frame / 25 % 2 == 0;
        quint32 value = 0;
        if (isFloat) {
            const float level = high ? 0.5F : -0.5F;
            std::memcpy(&value, &level, 4);
        } else if (bits == 8) {
            value = high ? 192 : 64;
        } else {
            const auto half = static_cast<qint32>(1) << (bits - 2);
            value = static_cast<quint32>(high ? half : -half);
        }
        for (int channel = 0; channel < channels; ++channel)
            for (int i = 0; i < width; ++i)
                samples.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    QByteArray file;
    const auto put = [&file](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    file.append("RIFF");
    put(static_cast<quint32>(36 + samples.size()), 4);
    file.append("WAVEfmt ");
    put(16, 4);
    put(isFloat ? 3 : 1, 2);
    put(static_cast<quint32>(channels), 2);
    put(PrivateSoundServer::kRate, 4);
    put(static_cast<quint32>(PrivateSoundServer::kRate * channels * width), 4);
    put(static_cast<quint32>(channels * width), 2);
    put(static_cast<quint32>(bits), 2);
    file.append("data");
    put(static_cast<quint32>(samples.size()), 4);
    return file + samples;
}

} // namespace

Q_DECLARE_METATYPE(FileMaker)

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cuesFollowTheVerdict_data();
    void cuesFollowTheVerdict();
    void switchFlipsCaptionAndSound();
    void judgingIsNeverReentered();
    void cueFiles_data();
    void realPlayerShrugsOffBrokenFiles_data() { cueFiles_data(); }
    void realPlayerShrugsOffBrokenFiles();
    void realPlayerPlaysOnlyWhatItCanRead_data() { cueFiles_data(); }
    void realPlayerPlaysOnlyWhatItCanRead();
    void cuesOfEveryChannelCountAreHeard_data();
    void cuesOfEveryChannelCountAreHeard();
    void stalledServerLeavesThePlayerReadyForTheNextCue();
    void playerWaitingOnAStalledServerGoesAtOnce_data();
    void playerWaitingOnAStalledServerGoesAtOnce();
    void cleanupTestCase();

private:
    void answer(const QString &hour, const QString &min);
    void clickSoundSwitch();
    bool startSoundServer();

    std::unique_ptr<PrivateSoundServer> sound; // started by the first test that needs it
    std::unique_ptr<TfrmMain> window;
    ScriptedQuestions questions;
    QStringList log;
};

void SoundTest::init()
{
    log.clear();
    questions = ScriptedQuestions {{{3, 5}, {4, 10}, {5, 15}}};
    window = std::make_unique<TfrmMain>();
    window->setSeedSource([this] { return questions.next(); });
    window->setMessageSink([this](const QString &text) { log << "message " + text; });
    window->setCuePlayer(std::make_unique<RecordingPlayer>(log));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void SoundTest::cleanup()
{
    window.reset();
}

void SoundTest::answer(const QString &hour, const QString &min)
{
    QTest::keyClicks(window->findChild<QLineEdit *>("edHour"), hour);
    QTest::keyClicks(window->findChild<QLineEdit *>("edMin"), min);
    QTest::mouseClick(window->findChild<QPushButton *>("btnSubmit"), Qt::LeftButton);
}

void SoundTest::clickSoundSwitch()
{
    auto *label = window->findChild<QLabel *>("lblSound");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void SoundTest::cuesFollowTheVerdict_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("judged");
    const QString reveal = "message The Time Is: 3 : 05";
    const QString inputError = "message Something Other Than A Number Was Entered - The Answer "
                               "Boxes Are Cleared - Please Try Again";
    QTest::newRow("right: applause") << true << "3"
                                     << "5" << QStringList {"play Sound/Claps.wav"} << 1;
    QTest::newRow("wrong: Oops, then the message")
        << true << "4"
        << "5" << QStringList {"play Sound/Oops.wav", reveal} << 1;
    QTest::newRow("unreadable: no sound") << true << "x"
                                          << "5" << QStringList {inputError} << 0;
    QTest::newRow("sound off, right: silent") << false << "3"
                                              << "5" << QStringList {} << 1;
    QTest::newRow("sound off, wrong: message only") << false << "4"
                                                    << "5" << QStringList {reveal} << 1;
}

void SoundTest::cuesFollowTheVerdict()
{
    QFETCH(bool, soundOn);
    QFETCH(QString, hour);
    QFETCH(QString, min);
    QFETCH(QStringList, expected);
    QFETCH(int, judged);
    if (!soundOn)
        clickSoundSwitch();
    QCOMPARE(window->soundOn(), soundOn);
    answer(hour, min);
    QCOMPARE(log, expected);
    QCOMPARE(window->judgedCount(), judged);
}

void SoundTest::switchFlipsCaptionAndSound()
{
    auto *label = window->findChild<QLabel *>("lblSound");
    QCOMPARE(label->text(), QStringLiteral("Turn Sound Off"));
    const int offWidth = label->width();

    clickSoundSwitch();
    QCOMPARE(label->text(), QStringLiteral("Turn Sound On"));
    QVERIFY(!window->soundOn());
    QCOMPARE(label->size(), label->sizeHint()); // resized to the new caption
    QVERIFY(label->width() != offWidth);

    clickSoundSwitch();
    QCOMPARE(label->text(), QStringLiteral("Turn Sound Off"));
    QVERIFY(window->soundOn());
    QCOMPARE(label->width(), offWidth);
    answer("3", "5");
    QCOMPARE(log, QStringList {"play Sound/Claps.wav"});
}

// An Enter already waiting when an answer is judged (a double press on a busy machine) must not
// be judged inside the first answer, even where starting a cue runs the event loop.
void SoundTest::judgingIsNeverReentered()
{
    auto player = std::make_unique<EventPumpingPlayer>();
    const EventPumpingPlayer &pumping = *player;
    window->setCuePlayer(std::move(player));
    auto *edMin = window->findChild<QLineEdit *>("edMin");
    QTest::keyClicks(window->findChild<QLineEdit *>("edHour"), "3");
    QTest::keyClicks(edMin, "5");
    QCoreApplication::postEvent(
        edMin, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    QTest::keyClick(edMin, Qt::Key_Return);
    QCOMPARE(pumping.plays, 1);
    QCOMPARE(window->judgedCount(), 1);
    QCOMPARE(window->correctCount(), 1);
    QCoreApplication::processEvents(); // the second Enter now finds the boxes cleared
    QCOMPARE(window->judgedCount(), 1);
}

void SoundTest::cueFiles_data()
{
    const QByteArray claps = ShippedClaps();
    QVERIFY(!claps.isEmpty());
    QTest::addColumn<FileMaker>("make");
    QTest::addColumn<bool>("playable");
    QTest::newRow("missing") << FileMaker() << false;
    QTest::newRow("empty") << Holding({}) << false;
    QTest::newRow("header only") << Holding(claps.left(44)) << false;
    QTest::newRow("truncated") << Holding(claps.left(claps.size() / 3)) << true;
    QTest::newRow("not a sound") << Holding("not a sound at all") << false;
    QTest::newRow("49 Hz") << Holding(ClapsAtRate(49)) << false;
    QTest::newRow("FIFO") << FileMaker([](const QString &path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }) << false;
    QTest::newRow("link to an endless device")
        << FileMaker([](const QString &path) { return QFile::link("/dev/zero", path); }) << false;
    QTest::newRow("folder") << FileMaker([](const QString &path) { return QDir().mkdir(path); })
                            << false;
    // A sound, but far larger than any cue.
    QTest::newRow("huge") << FileMaker([claps](const QString &path) {
        QFile file(path);
        return Holding(claps)(path) && file.resize(17 * 1024 * 1024);
    }) << false;
}

// Whatever the cue files are, answering goes on and the window (and its player) goes away
// without waiting on the file or the sound system.
void SoundTest::realPlayerShrugsOffBrokenFiles()
{
    QFETCH(FileMaker, make);
    const CueFolder folder(make);
    QVERIFY(folder.made);
    window->setCuePlayer(MakeCuePlayer());
    answer("3", "5"); // right
    answer("5", "10"); // wrong
    QCOMPARE(window->correctCount(), 1);
    QCOMPARE(window->judgedCount(), 2);
    window.reset();
}

void SoundTest::realPlayerPlaysOnlyWhatItCanRead()
{
    QFETCH(FileMaker, make);
    QFETCH(bool, playable);
    const CueFolder folder(make);
    QVERIFY(folder.made);
    PulseCuePlayer player;
    player.play("Sound/Claps.wav");
    const auto outcome = player.waitForOutcome(10s);
    QVERIFY(outcome != PulseCuePlayer::Outcome::Pending);
    // Where the machine has no sound server, a playable cue finds none.
    QCOMPARE(outcome != PulseCuePlayer::Outcome::Refused, playable);
}

void SoundTest::cleanupTestCase()
{
    sound.reset();
}

bool SoundTest::startSoundServer()
{
    if (!sound)
        sound = std::make_unique<PrivateSoundServer>();
    return sound->ready();
}

void SoundTest::cuesOfEveryChannelCountAreHeard_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isFloat");
    for (int channels = 1; channels <= 8; ++channels)
        QTest::addRow("%d channels, 16-bit", channels) << channels << 16 << false;
    // Frames of 6, 12 (24-bit samples are played as 32-bit ones), 20 and 28 bytes.
    QTest::newRow("6 channels, 8-bit") << 6 << 8 << false;
    QTest::newRow("3 channels, 24-bit") << 3 << 24 << false;
    QTest::newRow("5 channels, 32-bit") << 5 << 32 << false;
    QTest::newRow("7 channels, float") << 7 << 32 << true;
}

// Half a second of any channel count takes several writes to the server; the whole cue is heard,
// mixed down to the sink's one channel.
void SoundTest::cuesOfEveryChannelCountAreHeard()
{
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(bool, isFloat);
    QVERIFY2(startSoundServer(), "a private PulseAudio server, recorded");
    const CueFolder folder(Holding(ToneWav(channels, bits, isFloat, 0.5)));
    QVERIFY(folder.made);
    const UsingServer server(*sound);
    PulseCuePlayer player;
    const qint64 since = sound->mark();
    player.play("Sound/Claps.wav");
    QCOMPARE(Named(FinalOutcome(player)), "Finished");
    std::optional<double> heard;
    QVERIFY2(QTest::qWaitFor([&] { return (heard = sound->heard(since)).has_value(); }, 20000),
        "the cue is heard, then quiet");
    QVERIFY2(*heard >= 0.4 && *heard <= 0.65,
        qPrintable(QStringLiteral("%1 s heard of a 0.5 s cue").arg(*heard)));
}

// A server that accepts the connection but never confirms the cue's stream costs that cue only:
// the player gives up on it in good time and plays the next cue once the server answers again.
void SoundTest::stalledServerLeavesThePlayerReadyForTheNextCue()
{
    QVERIFY2(startSoundServer(), "a private PulseAudio server, recorded");
    const CueFolder folder(Holding(ToneWav(1, 16, false, 0.2)));
    QVERIFY(folder.made);
    const UsingServer server(*sound);
    PulseCuePlayer player;
    player.play("Sound/Claps.wav");
    QCOMPARE(Named(FinalOutcome(player)), "Finished"); // connected, and the connection kept
    const QList<int> stalledConnection = sound->clientsNamed("Tavimo");
    QCOMPARE(stalledConnection.size(), 1);
    sound->stall();
    player.play("Sound/Oops.wav");
    const Outcome stalled = player.waitForOutcome(kGenerous);
    sound->resume();
    QCOMPARE(Named(stalled), "NoServer");
    player.play("Sound/Claps.wav");
    QCOMPARE(Named(FinalOutcome(player)), "Finished");
    // The next cue came over a fresh connection: the one that stalled is not trusted again.
    QList<int> connections;
    const bool fresh = QTest::qWaitFor(
        [&] {
            connections = sound->clientsNamed("Tavimo");
            return connections.size() == 1 && connections != stalledConnection;
        },
        20000);
    QStringList numbers;
    for (const int number : connections)
        numbers << QString::number(number);
    QVERIFY2(fresh,
        qPrintable(QStringLiteral("connections %1, the stalled one %2")
                       .arg(numbers.join(QStringLiteral(", ")))
                       .arg(stalledConnection.first())));
}

// Closing the program while the player waits for a stalled server to accept it or to confirm a
// cue does not wait for the server, however long the player would wait otherwise.
void SoundTest::playerWaitingOnAStalledServerGoesAtOnce_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("while it connects") << false;
    QTest::newRow("while it starts a cue") << true;
}

void SoundTest::playerWaitingOnAStalledServerGoesAtOnce()
{
    QFETCH(bool, connected);
    QVERIFY2(startSoundServer(), "a private PulseAudio server, recorded");
    const CueFolder folder(Holding(ToneWav(1, 16, false, 0.2)));
    QVERIFY(folder.made);
    const UsingServer server(*sound);
    auto player = std::make_unique<PulseCuePlayer>(kEndless);
    if (connected) {
        player->play("Sound/Claps.wav");
        QCOMPARE(Named(FinalOutcome(*player)), "Finished");
        // A cue that cannot play ends the finished one's stream. Once the server has let that go
        // and read all the player sent, the next thing the player sends is the new cue's stream.
        player->play("Sound/Missing.wav");
        QCOMPARE(Named(player->waitForOutcome(kGenerous)), "Refused");
        QByteArray streams;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return sound->pactl({"list", "short", "sink-inputs"}, &streams)
                    && streams.trimmed().isEmpty();
            },
            20000));
        QTRY_COMPARE_WITH_TIMEOUT(UnreadByServer(sound->socket()), 0, 20000);
    }

    sound->stall();
    player->play("Sound/Claps.wav");
    const bool asked = QTest::qWaitFor([&] { return UnreadByServer(sound->socket()) > 0; }, 20000);
    // Destroyed on a thread of its own, so that a player that hangs fails the test rather than
    // hanging it.
    std::promise<void> gone;
    auto destroyed = gone.get_future();
    std::thread([gone = std::move(gone), doomed = std::move(player)]() mutable {
        doomed.reset();
        gone.set_value();
    }).detach();
    const bool prompt = destroyed.wait_for(kGenerous) == std::future_status::ready;
    sound->resume();
    QVERIFY2(asked, "the player asked the stalled server for a connection or the cue's stream");
    QVERIFY2(prompt, "destroying the waiting player returns");
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
