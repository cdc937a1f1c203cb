#pragma once

#include "question.h"
#include "soundcues.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}
class CuePlayer;

// The quiz window: paints the clock for the current question on its left and takes the answer.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Where each question's seed comes from; a millisecond clock unless replaced (for tests).
    using SeedSource = std::function<std::uint32_t()>;
    void setSeedSource(SeedSource source);

    // Where the window's messages go; a modal message box unless replaced (for tests).
    using MessageSink = std::function<void(const QString &)>;
    void setMessageSink(MessageSink sink);

    // What plays the sound cues; the platform's own player unless replaced (for tests).
    void setCuePlayer(std::unique_ptr<CuePlayer> player);

    tavimo::Time shownTime() const { return {Hour, Min}; }
    bool questionDue() const { return NewQuestion; }
    bool soundOn() const { return SoundOn; }
    int correctCount() const { return Correct; }
    int judgedCount() const { return Question; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormPaint(QPainter &painter);
    void GetHourMin();
    void DrawClock(QPainter &painter) const;

    void btnSubmitClick();
    void edHourKeyPress(QChar &key);
    void edMinKeyPress(QChar &key);
    void lblSoundMouseEnter();
    void lblSoundMouseLeave();
    void lblSoundClick();
    void CheckAnswer();

    bool answerBoxesFilled() const;
    void submitOnEnter(QChar &key);
    void clearAnswerBoxes();
    // The zero of the digits the player's school teaches first, for the numbers Tavimo writes.
    static char32_t digitZero();
    void playCue(tavimo::Cue cue);

    std::unique_ptr<Ui::TfrmMain> ui;
    SeedSource m_seedSource;
    MessageSink m_messageSink;
    std::unique_ptr<CuePlayer> m_cuePlayer;

    // The quiz state of this run.
    int Hour = 0;
    int Min = 0;
    int Correct = 0;
    int Question = 0;
    bool SoundOn = true;
    bool NewQuestion = true;
    bool SoundMissing = false;

    bool m_judging = false; // inside CheckAnswer
};

// The program's main window while it exists.
extern TfrmMain *frmMain;
