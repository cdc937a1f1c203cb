/*
 * Replays a list of rounds from a JSON file in one main window and compares the cue, message,
 * score and change of clock after each answer with what the round expects. Scripted times, a
 * message sink and a recording player are put in before the window is shown, so nothing waits for
 * a dismissal. Score, question and sound setting carry over from round to round, so the order of
 * the rounds matters.
 */
#include "appidentity.h"
#include "cueplayer.h"
#include "guitestsupport.h"
#include "soundcues.h"
#include "unitmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Names each cue by its file, as the page's tests name them by their length.
class NamingPlayer : public CuePlayer {
public:
    explicit NamingPlayer(QStringList &heard)
        : m_heard(heard)
    {
    }
    void play(const QString &file) override
    {
        // Any file but the applause one is recorded as "oops".
        m_heard << (file.toStdString() == tavimo::CueFile(tavimo::Cue::Applause) ? "applause"
                                                                                 : "oops");
    }

private:
    // Refers to the test's own list, which must outlive the window that owns this player.
    QStringList &m_heard;
};

QString Filled(QString text, tavimo::Time shown)
{
    // Works on its own copy of the text. {otherHour} is a wrong hour still on the dial: 3 gives 4,
    // and 12 gives 1. For five minutes {min2} gives 05 and {min} gives 5.
    return text.replace("{hour}", QString::number(shown.hour))
        .replace("{otherHour}", QString::number(shown.hour % 12 + 1))
        .replace("{min2}", QString::number(shown.min).rightJustified(2, '0'))
        .replace("{min}", QString::number(shown.min));
}

} // namespace

// The game of tests/data/answer-rounds.json, which the page's tests play too, played in the
// window with real keys and clicks.
class AnswerRoundsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetApplicationTitle(); }
    void theSharedGameGivesTheSameOutcomes();
};

void AnswerRoundsTest::theSharedGameGivesTheSameOutcomes()
{
    QFile file(TAVIMO_TEST_DATA_DIR "/answer-rounds.json");
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonArray rounds = QJsonDocument::fromJson(file.readAll())["rounds"].toArray();
    // Malformed JSON also ends up as an empty array, and the loop below would then pass without
    // playing anything.
    QVERIFY(!rounds.isEmpty());

    ScriptedQuestions questions {{{3, 5}, {12, 0}, {7, 30}, {10, 55}, {1, 0}, {6, 45}, {9, 10},
        {11, 20}, {2, 35}, {5, 50}, {8, 15}, {4, 25}}};
    QStringList heard;
    QStringList messages;
    TfrmMain window;
    window.setSeedSource([&questions] { return questions.next(); });
    window.setMessageSink([&messages](const QString &text) { messages << text; });
    window.setCuePlayer(std::make_unique<NamingPlayer>(heard));
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    auto *lblCorrect = window.findChild<QLabel *>("lblCorrect");
    auto *lblSound = window.findChild<QLabel *>("lblSound");
    QVERIFY(edHour && edMin && lblCorrect && lblSound);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(questions.draws, 1);

    for (const QJsonValue &value : rounds) {
        const QJsonObject round = value.toObject();
        const QByteArray name = round["name"].toString().toUtf8();
        if (round["switchSound"].toBool()) {
            QTest::mouseClick(lblSound, Qt::LeftButton);
            QVERIFY2(lblSound->text() == round["caption"].toString(), name);
            continue;
        }
        // Read before typing, since Enter may bring the next question while the expected message
        // still speaks of this one.
        const tavimo::Time shown = window.shownTime();
        const int draws = questions.draws;
        heard.clear();
        messages.clear();
        QTest::keyClicks(edHour, Filled(round["hour"].toString(), shown));
        QTest::keyClicks(edMin, Filled(round["min"].toString(), shown));
        QTest::keyClick(edMin, Qt::Key_Return);

        // No cue has to be written as null: a missing key is undefined, not null, and would expect
        // one empty name.
        const QStringList cue
            = round["cue"].isNull() ? QStringList() : QStringList {round["cue"].toString()};
        const QStringList message = round["message"].isNull()
            ? QStringList()
            : QStringList {Filled(round["message"].toString(), shown)};
        QVERIFY2(heard == cue, name + ": heard " + heard.join(", ").toUtf8());
        QVERIFY2(messages == message, name + ": told " + messages.join(" | ").toUtf8());
        QVERIFY2(lblCorrect->text() == round["score"].toString(),
            name + ": score " + lblCorrect->text().toUtf8());
        // Checked without waiting, so a new clock must already be drawn when the Enter key click
        // returns.
        QVERIFY2((questions.draws > draws) == round["newClock"].toBool(), name);
        // The next round types into these boxes as they stand: a 3 left behind would turn 12 into
        // 312.
        QVERIFY2(edHour->text().isEmpty() && edMin->text().isEmpty() && edHour->hasFocus(), name);
    }
}

QTEST_MAIN(AnswerRoundsTest)
#include "answerrounds_test.moc"
