/*
 * Walks the whole code space from 0 to LastValidCodePoint and compares the core's digit value with
 * the one Qt gives, stopping at the first code point where they differ.
 */
#include "digits.h"

#include <QChar>
#include <QtTest>

// The core's own table of decimal digits agrees with Qt's Unicode data on every code point.
class UnicodeDigitsTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithQtOnEveryCodePoint();
};

void UnicodeDigitsTest::agreesWithQtOnEveryCodePoint()
{
    int digits = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        // Only the decimal category carries a value; for all other code points, such as "A", the
        // core must answer -1.
        const int expected
            = QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
        const int actual = tavimo::DecimalDigitValue(c);
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1: %2, Qt says %3")
                                 .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                 .arg(actual)
                                 .arg(expected)));
        digits += actual >= 0 ? 1 : 0;
    }
    // Keeps the test from passing on nearly empty tables: 650 digits make 65 sets of ten.
    QVERIFY(digits >= 650);
}

QTEST_APPLESS_MAIN(UnicodeDigitsTest)
#include "unicode_digits_test.moc"
