#pragma once

#include "quizsession.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}
class CentredDesign;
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

    tavimo::Time shownTime() const { return m_quiz.Shown(); }
    bool questionDue() const { return m_quiz.QuestionDue(); }
    bool soundOn() const { return m_quiz.SoundIsOn(); }
    int correctCount() const { return m_quiz.CorrectCount(); }
    int judgedCount() const { return m_quiz.JudgedCount(); }

    // The score line, which a child must see whatever else a small screen leaves out.
    QWidget &scoreLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormPaint(QPainter &painter);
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
    void showSoundCaption();

    std::unique_ptr<Ui::TfrmMain> ui;
    // The design at its place in a window larger than the design; owned by the window.
    CentredDesign *m_design = nullptr;
    SeedSource m_seedSource;
    MessageSink m_messageSink;
    std::unique_ptr<CuePlayer> m_cuePlayer;

    // This run of the quiz: the question, the score and the sound switch.
    tavimo::QuizSession m_quiz;
};

// The program's main window while it exists.
extern TfrmMain *frmMain;
