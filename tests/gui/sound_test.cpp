#include "guitestsupport.h"
#include "pulsecueplayer.h"
#include "unitmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <functional>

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

private:
    void answer(const QString &hour, const QString &min);
    void clickSoundSwitch();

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

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
