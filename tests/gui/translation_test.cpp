#include "answeredit.h"
#include "guitestsupport.h"
#include "translation.h"
#include "unitmain.h"

#include "digits.h"
#include "judging.h"
#include "language.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

namespace {

// Texts a language may genuinely share with English.
const QMap<QString, QStringList> kSameAsEnglish {{"fr", {"Minutes"}}};

// Languages written right to left.
const QStringList kRightToLeft {"ar", "fa", "ur"};

// How many glyphs of the text show as boxes: those of a font that lacks them (glyph 0), and all
// of a script that no font on the machine covers (Qt then draws with a box engine, which has no
// character map).
int Boxes(QString text, const QFont &font)
{
    QTextLayout layout(text.replace(QLatin1Char('\n'), QLatin1Char(' ')), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    int boxes = 0;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const bool noFont = run.rawFont().fontTable("cmap").isEmpty();
        for (const quint32 glyph : run.glyphIndexes())
            boxes += noFont || glyph == 0 ? 1 : 0;
    }
    return boxes;
}

// The face Qt draws the text's first character beyond ASCII in.
QString FaceOfScript(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qsizetype first = std::find_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() > 0x7F && !c.isSpace() && !c.isPunct();
    }) - text.begin();
    for (const QGlyphRun &run : line.glyphRuns(first, 1))
        return run.rawFont().familyName();
    return {};
}

// The lines the text wraps into at the width, after its own line breaks: the first character of
// each line that a wrap begins (not a line break of the text).
QString WrappedLineStarts(const QString &text, const QFont &font, int width)
{
    QString starts;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.textStart() > 0)
                starts += paragraph.at(line.textStart());
        }
        layout.endLayout();
    }
    return starts;
}

// Where the last line the text wraps into at the width begins.
qsizetype LastLineStart(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    qsizetype start = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        start = line.textStart();
    }
    layout.endLayout();
    return start;
}

// How many words the text holds, as Qt finds them (in Japanese, a kana or a kanji is one).
int Words(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int words = 0;
    for (qsizetype start = 0, end; (end = finder.toNextBoundary()) != -1; start = end)
        words += std::any_of(
                     text.begin() + start, text.begin() + end, [](QChar c) { return c.isLetter(); })
            ? 1
            : 0;
    return words;
}

// Every character of the text that is a digit of some script is one of the digits that start
// at zero.
bool OnlyDigitsFrom(const QString &text, char32_t zero)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [zero](uint c) {
        return tavimo::DecimalDigitValue(c) < 0 || (c >= zero && c - zero < 10);
    });
}

// Where a label's glyphs are drawn in the window: the pixels it paints, rendered alone, that are
// more ink than background (the window clips a label's painting to its rectangle).
QRegion InkOf(QLabel &label)
{
    QImage alone(label.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    label.render(&alone, QPoint(), QRegion(), {});
    QRegion ink;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) >= 128)
                ink += QRect(label.pos() + QPoint(x, y), QSize(1, 1));
    return ink;
}

QString English(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Every language that ships: each text the player sees is translated, and the fixed layout
// holds: labels whole and inside the window, the hint above the score line, the longest score
// line and both captions of the sound switch within the window, Submit's text within its button,
// the messages whole on a small screen. English stays the source and the fallback.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslatedAndLaidOut_data();
    void everyTextTranslatedAndLaidOut();
    void englishNeedsNoTranslation();
    void thaiBreaksBetweenWords();
    void readmeTableGivesEachLanguagesDigitsAndFaces();
    void arabicNumbersInTheRegionsDigits_data();
    void arabicNumbersInTheRegionsDigits();
};

void TranslationTest::arabicNumbersInTheRegionsDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<uint>("zero");
    QTest::newRow("Egypt") << "ar_EG" << uint(U'\u0660');
    QTest::newRow("Arabic without a region") << "ar" << uint(U'\u0660');
    QTest::newRow("Morocco") << "ar_MA" << uint(U'0');
    QTest::newRow("Algeria") << "ar-DZ" << uint(U'0');
}

// One Arabic translation, the digits of the player's region: the hint's examples, the score and
// the revealed time (the clock's numerals take the same digits as the score).
void TranslationTest::arabicNumbersInTheRegionsDigits()
{
    QFETCH(QString, locale);
    QFETCH(uint, zero);
    QTranslator translator;
    QVERIFY(translator.load("tavimo_ar", ":/i18n"));
    QCoreApplication::installTranslator(&translator);
    SetPlayerLanguage("ar", locale);
    const auto removeTranslator = qScopeGuard([&] {
        SetPlayerLanguage({});
        QCoreApplication::removeTranslator(&translator);
    });
    QStringList messages;
    TfrmMain window;
    window.setSeedSource([seed = SeedFor({12, 5})] { return seed; });
    window.setMessageSink([&](const QString &text) { messages << text; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.findChild<AnswerEdit *>("edHour"), "3");
    QTest::keyClicks(window.findChild<AnswerEdit *>("edMin"), "5");
    QTest::mouseClick(window.findChild<QPushButton *>("btnSubmit"), Qt::LeftButton);
    QCOMPARE(messages.size(), 1);

    const QString twelve = QString::fromStdString(tavimo::WithDigits("12", zero));
    const QString score = window.findChild<QLabel *>("lblCorrect")->text();
    const QString hint = window.findChild<QLabel *>("Label3")->text();
    for (const QString &text : {score, hint, messages.at(0)}) {
        QVERIFY2(text.contains(
                     QRegularExpression("\\d", QRegularExpression::UseUnicodePropertiesOption)),
            qPrintable("no number in " + text));
        QVERIFY2(OnlyDigitsFrom(text, zero), qPrintable(QStringLiteral("other digits: ") + text));
    }
    QVERIFY2(messages.at(0).contains(twelve), qPrintable(messages.at(0)));
}

void TranslationTest::everyTextTranslatedAndLaidOut_data()
{
    QTest::addColumn<QString>("language");
    const QStringList shipped = QDir(":/i18n").entryList({"tavimo_*.qm"});
    QVERIFY(!shipped.isEmpty());
    for (const QString &file : shipped) {
        const QString language = file.sliced(7).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationTest::everyTextTranslatedAndLaidOut()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load("tavimo_" + language, ":/i18n"));
    QCoreApplication::installTranslator(&translator);
    SetPlayerLanguage(language);
    const auto removeTranslator = qScopeGuard([&] {
        SetPlayerLanguage({});
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QStringList messages;
    TfrmMain window;
    window.setSeedSource([seed = SeedFor({3, 5})] { return seed; });
    window.setMessageSink([&](const QString &text) { messages << text; });
    window.resize(window.maximumSize()); // the client area of the maximised window
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(800, 600));
    const QRect client = window.rect();

    auto label = [&](const char *name) { return window.findChild<QLabel *>(name); };
    auto *edHour = window.findChild<AnswerEdit *>("edHour");
    auto *edMin = window.findChild<AnswerEdit *>("edMin");
    auto *btnSubmit = window.findChild<QPushButton *>("btnSubmit");
    QLabel *lblSound = label("lblSound");
    QLabel *lblCorrect = label("lblCorrect");

    // What the player sees first, then after a right answer, a wrong one, letters, and a click
    // on the sound switch; beside each, the English it replaces.
    QList<std::pair<QString, QString>> shown {
        {label("Label1")->text(), "Enter Time:"},
        {label("Label3")->text(),
            "Minute Answer Will Be Divisible by 5\nExample: 2:55 But Never 2:53"},
        {btnSubmit->text(), "Submit"},
        {lblSound->text(), English(tavimo::kSoundOffCaption)},
        {lblCorrect->text(), "Correct:"},
        {edHour->accessibleName(), "Hour"},
        {edMin->accessibleName(), "Minutes"},
        {btnSubmit->accessibleName(), "Submit"},
        {lblSound->accessibleDescription(), "Switches the sounds; shortcut Ctrl+M"},
    };
    QTest::keyClicks(edHour, "3");
    QTest::keyClicks(edMin, "05");
    QTest::mouseClick(btnSubmit, Qt::LeftButton); // right: the digits are read as everywhere
    QCOMPARE(window.correctCount(), 1);
    shown.append({lblCorrect->text(), "Correct: 1/1"});
    QTest::keyClicks(edHour, "13");
    QTest::keyClicks(edMin, "0");
    QTest::mouseClick(btnSubmit, Qt::LeftButton); // wrong
    QTest::keyClicks(edHour, "ab");
    QTest::keyClicks(edMin, "0");
    QTest::mouseClick(btnSubmit, Qt::LeftButton); // not a number
    QCOMPARE(messages.size(), 2);
    shown.append({messages.at(1), English(tavimo::kInputErrorText)});
    // Each language writes the time its own way, with the hour unpadded and the minutes in two
    // digits; where its words change with the hour, the hour picks the form.
    for (const int hour : {1, 3, 12}) {
        const QString reveal = QString::fromStdString(
            tavimo::RevealText({hour, 5}, Translated(tavimo::kRevealPattern, hour).toStdString()));
        QVERIFY2(reveal.contains(QRegularExpression(
                     QStringLiteral("(?<!\\d)%1(?!\\d)\\D+05(?!\\d)").arg(hour))),
            qPrintable(reveal));
    }
    shown.append(
        {messages.at(0).left(messages.at(0).indexOf(QRegularExpression("\\d"))), "The Time Is: "});
    QTest::mouseClick(lblSound, Qt::LeftButton, {}, lblSound->rect().center());
    shown.append({lblSound->text(), English(tavimo::kSoundOnCaption)});
    shown.append({Translated(tavimo::kNoDisplayText), English(tavimo::kNoDisplayText)});
    // The web page's: its clock picture's name and the message shown when it cannot start.
    shown.append({Translated(tavimo::kClockName), English(tavimo::kClockName)});
    shown.append({Translated(tavimo::kPageFailedText), English(tavimo::kPageFailedText)});

    for (const auto &[text, english] : shown) {
        QVERIFY2(!text.isEmpty(), qPrintable(english));
        if (!kSameAsEnglish.value(language).contains(english))
            QVERIFY2(text != english, qPrintable(QStringLiteral("not translated: ") + english));
        QVERIFY2(
            Boxes(text, window.font()) == 0, qPrintable(QStringLiteral("drawn as boxes: ") + text));
    }

    // The numbers the child reads are written in the digits its school teaches first: the
    // score, the revealed time, the hint's examples.
    const char32_t zero = tavimo::SchoolDigitZero(language.toStdString());
    for (const QString &text : {lblCorrect->text(), messages.at(0), label("Label3")->text()})
        QVERIFY2(OnlyDigitsFrom(text, zero), qPrintable(QStringLiteral("other digits: ") + text));

    // A script is drawn in its own face, in the forms its schools print, whatever the locale:
    // in the window's controls and in the messages alike (Japanese in Japan's forms, not China's).
    if (const auto own = tavimo::TranslationFaces(language.toStdString()); !own.empty()) {
        const QString face = English(own.front());
        // Named first rather than left to fontconfig, which picks by the machine's locale.
        QCOMPARE(window.font().families().value(0), face);
        QCOMPARE(FaceOfScript(label("Label1")->text(), label("Label1")->font()), face);
        QCOMPARE(FaceOfScript(messages.at(1), QMessageBox().font()), face);
    }

    // A right-to-left language reads right to left inside each control, and the controls stay
    // where the design puts them.
    QCOMPARE(window.layoutDirection(),
        kRightToLeft.contains(language) ? Qt::RightToLeft : Qt::LeftToRight);
    // The question goes up only where its glyphs' tails would reach the answer boxes, and then
    // only as far as they need to end a pixel above them.
    const int boxesTop = std::min(edHour->y(), edMin->y());
    const auto question = std::find_if(kDesignedControls.begin(), kDesignedControls.end(),
        [](const DesignedControl &control) { return control.name == std::string_view("Label1"); });
    const int raised = question->geometry.y() - label("Label1")->y();
    if (raised != 0) {
        const int lowest = InkOf(*label("Label1")).boundingRect().bottom();
        QVERIFY2(raised > 0 && lowest >= boxesTop - 4,
            qPrintable(QStringLiteral("the question raised %1 px, its ink ends on row %2")
                           .arg(raised)
                           .arg(lowest)));
    }
    QCOMPARE(StraysFromDesign(window, {{"Label1", raised}}), QString());

    // The layout, as rendered; TAVIMO_SHOTS=folder keeps it for a reader's eye, with the reveal
    // and the input error.
    const QImage shot = window.grab().toImage();
    if (const QString folder = qEnvironmentVariable("TAVIMO_SHOTS"); !folder.isEmpty()) {
        QVERIFY(shot.save(folder + "/" + language + "-window.png"));
        for (const auto &[text, name] :
            {std::pair {messages.at(0), "reveal"}, {messages.at(1), "error"}}) {
            QMessageBox box(QMessageBox::Information, "Tavimo", text, QMessageBox::Ok);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QVERIFY(box.grab().save(folder + "/" + language + "-" + name + ".png"));
        }
    }
    for (const char *name : {"Label1", "Label2", "Label3", "lblSound", "lblCorrect"}) {
        QLabel *l = label(name);
        QVERIFY2(client.contains(l->geometry()), name);
        if (!l->wordWrap())
            QVERIFY2(l->width() >= l->sizeHint().width(), name); // the whole caption shows
    }
    QLabel *hint = label("Label3");
    QCOMPARE(hint->width(), 178);
    QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(), "the hint shows all its lines");
    QVERIFY2(hint->geometry().bottom() < lblCorrect->y(), "the hint ends above the score line");
    QVERIFY2(QFontInfo(hint->font()).pixelSize() >= 11, "the hint stays readable");
    // No number is pushed alone to the start of a line ("2:53" under "Example: 2:55, but never").
    const QString starts = WrappedLineStarts(hint->text(), hint->font(), hint->width());
    QVERIFY2(std::none_of(starts.begin(), starts.end(), [](QChar c) { return c.isDigit(); }),
        qPrintable(hint->text()));
    const QFontMetrics scoreFont(lblCorrect->font());
    const QString longestScore = QString::fromStdString(
        tavimo::ScoreText(999, 999, Translated(tavimo::kScorePattern).toStdString()));
    const int scoreRight = lblCorrect->x() + scoreFont.horizontalAdvance(longestScore);
    QVERIFY2(scoreRight < client.width(),
        qPrintable(QStringLiteral("%1 ends at %2 px of %3")
                       .arg(longestScore)
                       .arg(scoreRight)
                       .arg(client.width())));
    const QFontMetrics soundFont(lblSound->font());
    for (std::string_view caption : {tavimo::kSoundOffCaption, tavimo::kSoundOnCaption})
        QVERIFY(lblSound->x() + soundFont.horizontalAdvance(Translated(caption)) < client.width());
    QVERIFY2(btnSubmit->sizeHint().width() <= btnSubmit->width(),
        qPrintable(QStringLiteral("%1 needs %2 px of %3")
                       .arg(btnSubmit->text())
                       .arg(btnSubmit->sizeHint().width())
                       .arg(btnSubmit->width())));
    // Ink of the prompt shows where the prompt is.
    int ink = 0;
    for (int x = label("Label1")->x(); x < label("Label1")->geometry().right(); ++x)
        for (int y = label("Label1")->y(); y < label("Label1")->geometry().bottom(); ++y)
            ink += Near(shot.pixelColor(x, y), Qt::black, 60) ? 1 : 0;
    QVERIFY(ink > 20);
    // No glyph of any label reaches into an answer box or Submit, nor touches one: tall scripts
    // descend far below their line.
    for (const char *name : {"Label1", "Label2", "Label3", "lblSound", "lblCorrect"}) {
        const QRegion glyphs = InkOf(*label(name));
        for (const QWidget *box :
            std::initializer_list<const QWidget *> {edHour, edMin, btnSubmit}) {
            const QRect touched = (glyphs & box->geometry().adjusted(-1, -1, 1, 1)).boundingRect();
            QVERIFY2(touched.isEmpty(),
                qPrintable(QStringLiteral("%1's ink (rows %2-%3) reaches %4 at rows %5-%6, x %7-%8")
                               .arg(name)
                               .arg(glyphs.boundingRect().top())
                               .arg(glyphs.boundingRect().bottom())
                               .arg(box->objectName())
                               .arg(touched.top())
                               .arg(touched.bottom())
                               .arg(touched.left())
                               .arg(touched.right())));
        }
    }

    // A click anywhere on an answer box reaches it, even where a tall script's line of the
    // question above runs over it.
    for (AnswerEdit *box : {edMin, edHour}) {
        const QPoint top = box->geometry().topLeft() + QPoint(box->width() / 2, 2);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, top);
        QVERIFY2(window.focusWidget() == box, qPrintable(box->objectName()));
    }

    // Both messages fit whole on an 800 x 600 screen.
    for (const QString &text : messages) {
        QMessageBox box(QMessageBox::Information, "Tavimo", text, QMessageBox::Ok);
        QVERIFY2(box.sizeHint().width() <= 800 && box.sizeHint().height() <= 600, qPrintable(text));
        // Its OK button speaks the language even where Qt has no translation of its own.
        const QString ok = box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&'));
        QCOMPARE(ok, translator.translate("QPlatformTheme", "OK"));
        QCOMPARE(Boxes(ok, box.font()), 0);
        // No word is left alone on its last line ("ね。" under a line of Japanese), unless it is
        // a sentence of its own.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto *label = box.findChild<QLabel *>("qt_msgbox_label");
        QVERIFY(label);
        const qsizetype start = LastLineStart(text, label->font(), label->contentsRect().width());
        QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, text);
        sentences.setPosition(start);
        QVERIFY2(Words(text.sliced(start)) > 1 || sentences.isAtBoundary(),
            qPrintable(QStringLiteral("alone on the last line: ") + text.sliced(start)));
    }
}

void TranslationTest::englishNeedsNoTranslation()
{
    QTranslator translator;
    QVERIFY(!translator.load(QLocale(QLocale::English), "tavimo", "_", ":/i18n"));
    QCOMPARE(Translated(tavimo::kScorePattern), QStringLiteral("Correct: %1/%2"));
}

// Thai leaves no space between words: a line may only break where a word ends, which takes the
// dictionary of libthai (the package recommends it). Without it the text would not wrap at all.
void TranslationTest::thaiBreaksBetweenWords()
{
    // "the minutes are always a number of fives": นาที|จะ|เป็น|เลข|ห้า|เสมอ
    const QString text = QStringLiteral("นาทีจะเป็นเลขห้าเสมอ");
    const QList<int> wordStarts {0, 4, 6, 10, 13, 16};
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Thai")});
    font.setPixelSize(14);
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QList<int> lineStarts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(60);
        lineStarts << line.textStart();
    }
    layout.endLayout();
    QVERIFY2(lineStarts.size() > 1, "the text wraps");
    for (const int start : lineStarts)
        QVERIFY2(wordStarts.contains(start), qPrintable(QString::number(start)));
}

// The README's table of languages says what the program does: a row for each language it ships,
// the digits it writes numbers in (for the locales named, where a region changes them), and the
// faces it draws the texts in.
void TranslationTest::readmeTableGivesEachLanguagesDigitsAndFaces()
{
    QFile file(QStringLiteral(TAVIMO_README));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const qsizetype header = lines.indexOf("| Language | File | Digits | Face |");
    QVERIFY2(header >= 0, "the table's header");
    const QRegularExpression quoted("`([^`]+)`");
    QStringList listed;
    for (qsizetype i = header + 2; i < lines.size() && lines.at(i).startsWith('|'); ++i) {
        const QStringList cells = lines.at(i).split('|').sliced(1, 4);
        const QString code
            = cells.at(1).trimmed().remove('`').replace(QStringLiteral("—"), QString());
        listed << code;
        // "`٠١٢٣` Arabic-Indic; `0123` in `ar_MA` `ar_DZ`": the digits, then the locales they are
        // for.
        for (const QString &part : cells.at(2).split(';')) {
            QStringList quotes;
            for (const QRegularExpressionMatch &m : quoted.globalMatch(part))
                quotes << m.captured(1);
            QVERIFY2(!quotes.isEmpty(), qPrintable(lines.at(i)));
            const QStringList locales = quotes.size() > 1 ? quotes.sliced(1) : QStringList {code};
            for (const QString &locale : locales) {
                const QString written = QString::fromStdString(
                    tavimo::WithDigits("0123", tavimo::SchoolDigitZero(locale.toStdString())));
                QVERIFY2(quotes.first() == written,
                    qPrintable(QStringLiteral("%1 writes %2, the README says %3")
                                   .arg(locale, written, quotes.first())));
            }
        }
        QStringList faces;
        for (const std::string_view face : tavimo::TranslationFaces(code.toStdString()))
            faces << English(face);
        const QString said = faces.isEmpty() ? QStringLiteral("the usual sans-serif")
                                             : faces.join(QStringLiteral("; on Windows "));
        QVERIFY2(cells.at(3).trimmed() == said,
            qPrintable(QStringLiteral("%1 is drawn in %2, the README says %3")
                           .arg(code, said, cells.at(3).trimmed())));
    }
    QStringList shipped {QString()}; // English, built in
    for (const QString &qm : QDir(":/i18n").entryList({"tavimo_*.qm"}))
        shipped << qm.sliced(7).chopped(3);
    listed.sort();
    shipped.sort();
    QCOMPARE(listed, shipped);
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
