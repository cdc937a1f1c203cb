#pragma once

#include "question.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}

// The quiz window: paints the clock for the current question on its left and takes the answer.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Where each question's seed comes from; a millisecond clock unless replaced (for tests).
    using SeedSource = std::function<std::uint32_t()>;
    void setSeedSource(SeedSource source);

    tavimo::Time shownTime() const { return {Hour, Min}; }
    bool questionDue() const { return NewQuestion; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FormCreate();
    void FormPaint(QPainter &painter);
    void GetHourMin();
    void DrawClock(QPainter &painter) const;

    std::unique_ptr<Ui::TfrmMain> ui;
    SeedSource m_seedSource;

    // The quiz state of this run.
    int Hour = 0;
    int Min = 0;
    int Correct = 0;
    int Question = 0;
    bool SoundOn = true;
    bool NewQuestion = true;
    bool SoundMissing = false;
};

// The program's main window while it exists.
extern TfrmMain *frmMain;
