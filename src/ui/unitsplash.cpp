/*
 * Runs the start-up splash as a modal dialog that only its own timer can end. ShowSplash blocks in
 * exec(), whose event loop delivers the ticks to Timer1Timer until the countdown is up.
 */
#include "unitsplash.h"
#include "ui_unitsplash.h"

#include "clockgeometry.h"
#include "desktop.h"
#include "splashcountdown.h"

#include <QPixmap>
#include <QTimer>

TfrmSplash *frmSplash = nullptr;

namespace {

const QColor kCream(
    tavimo::kWindowColour.red, tavimo::kWindowColour.green, tavimo::kWindowColour.blue);
const QSize kSplashSize(512, 512);

} // namespace

TfrmSplash::TfrmSplash(QWidget *parent, const QString &picture)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::TfrmSplash>())
    , Timer1(new QTimer(this))
{
    // The countdown starts with the window, not when it is first shown.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(tavimo::kSplashTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    Timer1->start();

    ui->setupUi(this);
    // A picture that cannot be decoded leaves the label on plain cream; the splash still closes.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kCream);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    ui->Image1->setPixmap(QPixmap(picture));
    ui->Label1->adjustSize();
    CentreOnDesktop(*this, kSplashSize);

    FormCreate();
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::FormCreate()
{
    X = 0;
}

void TfrmSplash::Timer1Timer()
{
    if (tavimo::SplashTick(X)) {
        // Set before close(), which reaches done() through QDialog's reject(): with the flag still
        // false, the splash would stay open.
        m_timeUp = true;
        close();
    }
}

void TfrmSplash::done(int result)
{
    // Escape comes here through reject() as well; without the base call the dialog stays visible
    // and exec() keeps running.
    if (m_timeUp)
        QDialog::done(result);
}

void ShowSplash()
{
    TfrmSplash splash;
    frmSplash = &splash;
    splash.exec();
    // Cleared while splash still exists, so the global never points at a destroyed window.
    frmSplash = nullptr;
}
