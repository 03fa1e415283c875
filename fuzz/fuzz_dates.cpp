// The date rule: a text reads as a date only when it has the program's shape
// (day / month [/ year], numbers of one to four digits, spaces around them)
// and those numbers make a real date; the day, month and year read are the
// ones written, a short year falls in the window of a hundred years that
// starts fifty years before today; every date written reads back as itself.
#include "fuzzsupport.h"

#include "records/texthelpers.h"

#include <QRegularExpression>

namespace {

// "Today" from the first three bytes: any day from 1990 to 2109.
QDate todayOf(const QByteArray &input)
{
    const auto byte = [&](int i) { return static_cast<unsigned char>(input.at(i)); };
    return QDate(1990 + byte(0) % 120, 1 + byte(1) % 12, 1 + byte(2) % 28);
}

// The year a text means: four or three digits as written, one or two digits
// the year of the window [today − 50, today + 49] that ends in them.
int meantYear(const QString &digits, const QDate &today)
{
    const int written = digits.toInt();
    if (digits.size() > 2)
        return written;
    for (int year = today.year() - 50; year < today.year() + 50; ++year) {
        if (year % 100 == written)
            return year;
    }
    return -1;
}

void checkReading(const QString &text, const QDate &today)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral(" *([0-9]{1,4}) */ *([0-9]{1,4}) *(?:/ *([0-9]{1,4}) *)?")));
    const std::optional<QDate> date = parseDate(text, today);
    const QString context = fuzz::printable(text) + QStringLiteral(" on ") + formatDate(today);
    FUZZ_CHECK(IsDate(text, today) == date.has_value(), context);

    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) {
        FUZZ_CHECK(!date, context + QStringLiteral(" read as ") + formatDate(*date));
        return;
    }
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int year = match.hasCaptured(3) ? meantYear(match.captured(3), today) : today.year();
    const QDate meant(year, month, day);
    const bool real = year >= 1 && year <= 9999 && meant.isValid();
    FUZZ_CHECK(date.has_value() == real, context + QStringLiteral(" meant ") + formatDate(meant));
    if (date)
        FUZZ_CHECK(*date == meant, context + QStringLiteral(" read as ") + formatDate(*date));
}

void checkWriting(const QDate &date, const QDate &today)
{
    const QString written = formatDate(date);
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}/[0-9]{2}/[0-9]{4}")));
    FUZZ_CHECK(form.match(written).hasMatch(), written);
    FUZZ_CHECK(parseDate(written, today) == date, written);
    // Within the window a two-digit year is enough.
    if (date.year() >= today.year() - 50 && date.year() < today.year() + 50)
        FUZZ_CHECK(parseDate(QString(written.left(6) + written.right(2)), today) == date, written);
}

} // namespace

FUZZ_TARGET(input)
{
    if (input.size() < 3)
        return;
    const QDate today = todayOf(input);
    const QString text = fuzz::typedText(input.mid(3));
    checkReading(text, today);
    if (const std::optional<QDate> date = parseDate(text, today))
        checkWriting(*date, today);
    // Any day of the calendar the program knows, from the same bytes.
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const qint64 span = QDate(9999, 12, 31).toJulianDay() - first + 1;
    qint64 seed = 0;
    for (char byte : input.mid(3, 4))
        seed = seed * 256 + static_cast<unsigned char>(byte);
    checkWriting(QDate::fromJulianDay(first + seed % span), today);
}
