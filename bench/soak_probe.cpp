// Plays thousands of answers of one kind through the real main window on the real platform, the
// program's own message box included (dismissed once it is painted), and prints after 100 answers
// and after every 500 the process's anonymous and file-backed resident memory and the heap the
// allocator has handed out: memory must level off, not grow with every answer.
//   soak_probe right|wrong|mixed on|off [ANSWERS]   (10000 unless given)
// right: every answer right (the applause, no message); wrong: every answer wrong (the oops and a
// message); mixed: right, wrong and unreadable in turn. on or off: the program's sound switch,
// which plays into whatever sound server PULSE_SERVER names.
#include "guitestsupport.h"
#include "unitmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in KiB ("RssAnon", say), or -1.
long StatusKiB(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0
            && line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

enum class Kind { Right, Wrong, Mixed };

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::string kindName = argc > 1 ? argv[1] : "";
    const std::string soundName = argc > 2 ? argv[2] : "";
    const int answers = argc > 3 ? std::atoi(argv[3]) : 10000;
    if ((kindName != "right" && kindName != "wrong" && kindName != "mixed")
        || (soundName != "on" && soundName != "off") || answers < 100) {
        std::fprintf(stderr, "usage: soak_probe right|wrong|mixed on|off [ANSWERS, 100 or more]\n");
        return 2;
    }
    const Kind kind = kindName == "right" ? Kind::Right
        : kindName == "wrong"             ? Kind::Wrong
                                          : Kind::Mixed;
    const bool soundOn = soundName == "on";

    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    auto *btnSubmit = window.findChild<QPushButton *>("btnSubmit");
    if (window.soundOn() != soundOn)
        QTest::mouseClick(window.findChild<QLabel *>("lblSound"), Qt::LeftButton);
    if (window.soundOn() != soundOn) {
        std::fprintf(stderr, "the sound switch did not switch\n");
        return 1;
    }

    const PaintedMessageCloser closer;
    for (int i = 1; i <= answers; ++i) {
        const tavimo::Time shown = window.shownTime();
        const int turn = kind == Kind::Right ? 0 : kind == Kind::Wrong ? 1 : i % 3;
        switch (turn) {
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
        if (i == 100 || i % 500 == 0) {
            const struct mallinfo2 heap = mallinfo2(); // every arena, the cue thread's too
            std::printf("answers %d anon_kib %ld file_kib %ld heap_kib %zu\n", i,
                StatusKiB("RssAnon"), StatusKiB("RssFile"), heap.uordblks / 1024);
            std::fflush(stdout);
        }
    }
    // The last cue plays out, for the sound server to hear that the cues played at all.
    if (soundOn)
        QTest::qWait(2000);
    // Every answer was judged as meant: the right ones all counted, no wrong one among them.
    const int judged = kind == Kind::Mixed ? answers - (answers + 1) / 3 : answers;
    const int right = kind == Kind::Right ? answers : kind == Kind::Wrong ? 0 : answers / 3;
    if (window.judgedCount() != judged || window.correctCount() != right) {
        std::fprintf(stderr, "judged %d, right %d; expected %d and %d\n", window.judgedCount(),
            window.correctCount(), judged, right);
        return 1;
    }
    return 0;
}
