#include "unitmain.h"
#include "ui_unitmain.h"

#include "canvas.h"
#include "clockgeometry.h"
#include "desktop.h"

#include <QPainter>

TfrmMain *frmMain = nullptr;

namespace {

const QColor clCream(255, 251, 240);
const QColor clBlack(0, 0, 0);
const QColor clRed(255, 0, 0);
const QColor clGreen(0, 128, 0);
// The face and numeral colours are fixed so the clock looks the same under any desktop theme.
const QColor kFaceColour(224, 255, 255);
const QColor kNumeralColour = clBlack;

const QSize kRestoredClientSize(775, 525);

struct Numeral {
    const char *text;
    int x;
    int y;
};

// Top-left corner of each numeral's text cell, in the order they are drawn.
constexpr Numeral kNumerals[] = {
    {"12", 254, 59}, {"1", 363, 83},  {"2", 425, 153}, {"3", 457, 250},
    {"4", 425, 347}, {"5", 362, 417}, {"6", 260, 440}, {"7", 165, 417},
    {"8", 96, 347},  {"9", 70, 250},  {"10", 95, 153}, {"11", 165, 83},
};

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_seedSource(tavimo::MillisecondTick)
{
    ui->setupUi(this);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, clCream);
    setPalette(colours);
    CentreOnDesktop(*this, kRestoredClientSize);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setSeedSource(SeedSource source)
{
    m_seedSource = std::move(source);
}

void TfrmMain::FormCreate()
{
    Question = 0;
    Correct = 0;
    SoundOn = true;
    SoundMissing = false;
    NewQuestion = true;
    // Still hidden here, so nothing is painted: the first question is drawn on the first paint.
    repaint();
}

void TfrmMain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FormPaint(painter);
}

void TfrmMain::FormPaint(QPainter &painter)
{
    if (NewQuestion)
        GetHourMin();
    DrawClock(painter);
    NewQuestion = false;
}

void TfrmMain::GetHourMin()
{
    const tavimo::Time drawn = tavimo::DrawQuestion(m_seedSource());
    Hour = drawn.hour;
    Min = drawn.min;
}

void TfrmMain::DrawClock(QPainter &painter) const
{
    Canvas canvas(painter);

    canvas.setPen(clBlack, 10);
    canvas.setBrush(kFaceColour);
    canvas.ellipse(50, 50, 500, 500);

    canvas.setFontPointSize(30);
    canvas.setFontColour(kNumeralColour);
    for (const Numeral &numeral : kNumerals)
        canvas.textOut(numeral.x, numeral.y, QString::fromLatin1(numeral.text));

    const tavimo::Point centre = tavimo::kClockCentre;
    const tavimo::Point hourEnd = tavimo::HourHandEnd(Hour, Min);
    canvas.setPen(clRed, 25);
    canvas.line(centre.x, centre.y, hourEnd.x, hourEnd.y);

    const tavimo::Point minuteEnd = tavimo::MinuteHandEnd(Min);
    canvas.setPen(clGreen, 10);
    canvas.line(centre.x, centre.y, minuteEnd.x, minuteEnd.y);

    canvas.setPen(clBlack, 20);
    canvas.ellipse(265, 265, 285, 285);
}
