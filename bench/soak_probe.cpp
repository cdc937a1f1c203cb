// Plays thousands of answers through the real main window on the real platform, the program's own
// message box included (dismissed once it is painted), with the sound on, and prints the resident
// memory after 100 answers and after every thousand: memory must level off, not grow with every
// answer.
//   soak_probe [ANSWERS]   (5000 unless given)
#include "guitestsupport.h"
#include "unitmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int answers = argc > 1 ? std::atoi(argv[1]) : 5000;
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    auto *btnSubmit = window.findChild<QPushButton *>("btnSubmit");

    const PaintedMessageCloser closer;

    for (int i = 1; i <= answers; ++i) {
        const tavimo::Time shown = window.shownTime();
        switch (i % 3) {
        case 0:
            edHour->setText(QString::number(shown.hour));
            edMin->setText(QString::number(shown.min));
            break;
        case 1:
            edHour->setText(QString::number(shown.hour % 12 + 1));
            edMin->setText(QStringLiteral("0"));
            break;
        default:
            edHour->setText(QStringLiteral("ab"));
            edMin->setText(QStringLiteral("5"));
            break;
        }
        QTest::mouseClick(btnSubmit, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (i == 100 || i % 1000 == 0) {
            std::printf("answers %d resident_kib %ld\n", i, ResidentKiB());
            std::fflush(stdout);
        }
    }
    return window.judgedCount() > 0 ? 0 : 1;
}
