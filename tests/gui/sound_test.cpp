#include "audiosinkcueplayer.h"
#include "guitestsupport.h"
#include "unitmain.h"

#include <QAudioDevice>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cuesFollowTheVerdict_data();
    void cuesFollowTheVerdict();
    void switchFlipsCaptionAndSound();
    void realPlayerShrugsOffBrokenFiles_data();
    void realPlayerShrugsOffBrokenFiles();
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

void SoundTest::realPlayerShrugsOffBrokenFiles_data()
{
    QFile claps(TAVIMO_SOUND_DIR "/Claps.wav");
    QVERIFY(claps.open(QIODevice::ReadOnly));
    const QByteArray real = claps.readAll();

    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("header only") << true << real.left(44);
    QTest::newRow("truncated") << true << real.left(real.size() / 3);
    QTest::newRow("not a sound") << true << QByteArray("not a sound at all");
}

// Whatever the cue files hold, answering goes on and the window (and its player) goes away
// without waiting on the sound system.
void SoundTest::realPlayerShrugsOffBrokenFiles()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("Sound"));
    for (const char *name : {"Sound/Claps.wav", "Sound/Oops.wav"}) {
        QFile file(dir.filePath(name));
        if (present) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    window->setCuePlayer(MakeCuePlayer());
    answer("3", "5"); // right
    answer("5", "10"); // wrong
    QCOMPARE(window->correctCount(), 1);
    QCOMPARE(window->judgedCount(), 2);
    window.reset();
    QDir::setCurrent(previous);
}

void SoundTest::realPlayerPlaysOnlyWhatItCanRead()
{
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Sound"));
    QFile::copy(TAVIMO_SOUND_DIR "/Claps.wav", dir.filePath("Sound/Claps.wav"));
    QDir::setCurrent(dir.path());

    AudioSinkCuePlayer player;
    player.play("Sound/Oops.wav"); // missing
    QVERIFY(!player.playing());
    player.play("Sound/Claps.wav");
    // Where the machine has a sound output the applause is under way; without one, nothing plays.
    QCOMPARE(player.playing(), !QMediaDevices::defaultAudioOutput().isNull());
    player.play("Sound/Oops.wav"); // a new cue stops the one playing, even when it cannot play
    QVERIFY(!player.playing());
    QDir::setCurrent(previous);
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
