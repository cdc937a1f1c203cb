#include "unitmain.h"
#include "ui_unitmain.h"

#include "accessible.h"
#include "canvas.h"
#include "centreddesign.h"
#include "clockgeometry.h"
#include "cueplayer.h"
#include "desktop.h"
#include "digits.h"
#include "language.h"
#include "messagebox.h"
#include "texts.h"
#include "translation.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

#include <algorithm>

TfrmMain *frmMain = nullptr;

namespace {

const QColor clCream(
    tavimo::kWindowColour.red, tavimo::kWindowColour.green, tavimo::kWindowColour.blue);
const QColor clBlack(0, 0, 0);

const QSize kRestoredClientSize(775, 525);
// Qt's key codes for letters are their capitals' ASCII codes.
const QKeySequence kSoundShortcut(Qt::CTRL | Qt::Key(tavimo::kSoundShortcutLetter));

// Labels fit their caption, growing and shrinking with it.
void SetCaption(QLabel &label, const QString &caption)
{
    label.setText(caption);
    label.adjustSize();
}

// The hint wraps within its fixed width, in the default font size. Wide fonts need four lines
// where narrow ones need three; rather than run into the score line below, the hint's text is
// made a little smaller. The size goes into the hint's own style sheet, so that no application
// style sheet changes it.
void FitHint(QLabel &hint, int bottomLimit)
{
    const QString ink = hint.styleSheet();
    const int width = hint.width();
    int pixels = QFontInfo(QApplication::font()).pixelSize();
    for (;;) {
        hint.setStyleSheet(ink + QStringLiteral(" font-size: %1px;").arg(pixels));
        hint.ensurePolished(); // the style sheet's font takes effect
        if (hint.y() + hint.heightForWidth(width) <= bottomLimit
            || pixels <= tavimo::kSmallestHintPixels)
            break;
        --pixels;
    }
    hint.resize(width, hint.heightForWidth(width));
}

// The lowest row of the label that its glyphs paint, or -1 where they paint none: rendered, as
// a script's marks below the line reach further than its font's descent says.
int LowestInkRow(QLabel &label)
{
    QImage alone(label.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    label.render(&alone, QPoint(), QRegion(), {});
    for (int y = alone.height() - 1; y >= 0; --y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 0)
                return y;
    return -1;
}

// A label above a control goes up as far as its glyphs' tails need to end a pixel clear of the
// control; where they already do, it stays where the design puts it.
void RaiseAbove(QLabel &label, int controlTop)
{
    const int lowest = label.y() + LowestInkRow(label);
    const int highestAllowed = controlTop - 2;
    if (lowest > highestAllowed)
        label.move(label.x(), label.y() - (lowest - highestAllowed));
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_seedSource(tavimo::MillisecondTick)
    , m_messageSink([this](const QString &text) { ShowInformation(this, text); })
    , m_cuePlayer(MakeCuePlayer())
    , m_quiz([](std::string_view english, int n) { return Translated(english, n).toStdString(); },
          PlayerDigitZero(), [this] { return m_seedSource(); })
{
    OfferAsWindow(*this);
    ui->setupUi(this);
    // The design is the window's largest size; where a window manager or compositor makes the
    // window larger all the same, the design stands centred in it.
    m_design = new CentredDesign(*this, maximumSize());

    // Cream behind everything, and black text on it whatever the desktop's theme; the window's
    // style sheet pins its look against an application style sheet too.
    setAttribute(Qt::WA_StyledBackground);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, clCream);
    colours.setColor(QPalette::WindowText, clBlack);
    setPalette(colours);
    // Screen readers name the painted clock, never the time it shows. It comes first among the
    // controls, as it stands left of them.
    auto *clock = new PictureArea(Translated(tavimo::kClockName),
        QRect(QPoint(tavimo::kClockBoxFrom.x, tavimo::kClockBoxFrom.y),
            QPoint(tavimo::kClockBoxTo.x, tavimo::kClockBoxTo.y)),
        this);
    clock->lower();
    // Each control is drawn in the player's script's face and the platform's own, which no
    // application style sheet replaces: its own sheet names them (the form's sheet pins weight,
    // style and sizes).
    const QString face
        = QStringLiteral(" font-family: \"%1\";").arg(PlayerFaces().join(QStringLiteral("\", \"")));
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setStyleSheet(control->styleSheet() + face);
    CentreOnDesktop(*this, kRestoredClientSize);

    showSoundCaption();
    for (QLabel *label :
        {ui->Label1, ui->Label2, static_cast<QLabel *>(ui->lblSound), ui->lblCorrect})
        label->adjustSize();
    RaiseAbove(*ui->Label1, std::min(ui->edHour->y(), ui->edMin->y()));
    // A tall script's line of the question runs over the answer boxes' top; the labels that do
    // nothing when clicked leave every click to the control under them.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->lblCorrect})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The hint's example times in the player's school digits, as the clock and the score write
    // them.
    ui->Label3->setText(QString::fromStdString(
        tavimo::WithDigits(ui->Label3->text().toStdString(), m_quiz.DigitZero())));
    FitHint(*ui->Label3, ui->lblCorrect->y());

    connect(ui->btnSubmit, &QPushButton::clicked, this, &TfrmMain::btnSubmitClick);
    connect(ui->edHour, &AnswerEdit::keyPress, this, &TfrmMain::edHourKeyPress);
    connect(ui->edMin, &AnswerEdit::keyPress, this, &TfrmMain::edMinKeyPress);
    connect(ui->lblSound, &SwitchLabel::clicked, this, &TfrmMain::lblSoundClick);
    ui->lblSound->installEventFilter(this);
    // The switch is a label outside the Tab order of the answer controls, so that Tab only ever
    // goes round what answering needs; the keyboard reaches it through a shortcut instead, and a
    // screen reader through its press action.
    auto *soundShortcut = new QShortcut(kSoundShortcut, this);
    connect(soundShortcut, &QShortcut::activated, this, &TfrmMain::lblSoundClick);
    ui->lblSound->setAccessibleDescription(
        //: Read by screen readers for the sound switch; %1 is its keyboard shortcut.
        tr("Switches the sounds; shortcut %1")
            .arg(kSoundShortcut.toString(QKeySequence::NativeText)));
    ui->edHour->setFocus();

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setSeedSource(SeedSource source)
{
    m_seedSource = std::move(source);
}

void TfrmMain::setMessageSink(MessageSink sink)
{
    m_messageSink = std::move(sink);
}

void TfrmMain::setCuePlayer(std::unique_ptr<CuePlayer> player)
{
    m_cuePlayer = std::move(player);
}

QWidget &TfrmMain::scoreLine() const
{
    return *ui->lblCorrect;
}

void TfrmMain::FormCreate()
{
    m_quiz.Start();
    // Still hidden here, so nothing is painted: the first question is drawn on the first paint.
    repaint();
}

void TfrmMain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(m_design->origin());
    FormPaint(painter);
}

void TfrmMain::FormPaint(QPainter &painter)
{
    m_quiz.GetHourMin(); // a new question only when one is due
    DrawClock(painter);
}

void TfrmMain::DrawClock(QPainter &painter) const
{
    Canvas canvas(painter, PlayerFaces());
    const tavimo::Time shown = m_quiz.Shown();
    for (const tavimo::ClockShape &shape :
        tavimo::ClockFace(shown.hour, shown.min, m_quiz.DigitZero()))
        canvas.draw(shape);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lblSound) {
        if (event->type() == QEvent::Enter)
            lblSoundMouseEnter();
        else if (event->type() == QEvent::Leave)
            lblSoundMouseLeave();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::lblSoundMouseEnter()
{
    ui->lblSound->setCursor(Qt::PointingHandCursor);
}

void TfrmMain::lblSoundMouseLeave()
{
    ui->lblSound->unsetCursor();
}

void TfrmMain::lblSoundClick()
{
    m_quiz.SwitchSound();
    showSoundCaption();
}

void TfrmMain::showSoundCaption()
{
    SetCaption(*ui->lblSound, QString::fromStdString(m_quiz.SoundSwitchCaption()));
}

void TfrmMain::btnSubmitClick()
{
    CheckAnswer(); // judges nothing while a box is empty
}

void TfrmMain::edHourKeyPress(QChar &key)
{
    submitOnEnter(key);
}

void TfrmMain::edMinKeyPress(QChar &key)
{
    submitOnEnter(key);
}

void TfrmMain::submitOnEnter(QChar &key)
{
    if (!answerBoxesFilled() || key != u'\r')
        return;
    // The Enter that submits is used up here: nothing of it reaches the freshly cleared box, nor,
    // passed on, another control.
    key = QChar();
    CheckAnswer();
}

bool TfrmMain::answerBoxesFilled() const
{
    return tavimo::QuizSession::Ready(
        ui->edHour->text().toStdString(), ui->edMin->text().toStdString());
}

void TfrmMain::CheckAnswer()
{
    // Nothing, when the last answer is still being shown: nothing that judging calls runs the
    // event loop but the modal message, which blocks this window, but should a sound system do
    // so anyway, an Enter or click already waiting is not judged inside this answer.
    const std::optional<tavimo::AnswerOutcome> outcome
        = m_quiz.CheckAnswer(ui->edHour->text().toStdString(), ui->edMin->text().toStdString());
    if (!outcome)
        return;
    if (outcome->cue) {
        // Plays on while the message is open.
        const std::string_view file = tavimo::CueFile(*outcome->cue);
        m_cuePlayer->play(QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
    }
    if (outcome->message)
        m_messageSink(QString::fromStdString(*outcome->message));
    if (outcome->score)
        SetCaption(*ui->lblCorrect, QString::fromStdString(*outcome->score));
    clearAnswerBoxes();
    m_quiz.FinishAnswer();
    if (outcome->newQuestion)
        repaint(); // draws the next question at once
}

void TfrmMain::clearAnswerBoxes()
{
    ui->edMin->clear();
    ui->edHour->clear();
    ui->edHour->setFocus();
}
