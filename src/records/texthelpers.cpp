#include "records/texthelpers.h"

#include <cmath>

namespace {

bool isTrimmable(QChar c)
{
    return c.unicode() <= 32;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A cursor over a text that the date and number readers walk through.
class TextScanner
{
public:
    explicit TextScanner(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipSpaces()
    {
        while (!atEnd() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    bool take(QChar c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    // Reads a run of digits; answers its length (0 when no digit stands here).
    qsizetype digits(QStringView *run = nullptr)
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isAsciiDigit(m_text[m_pos]))
            ++m_pos;
        if (run)
            *run = m_text.sliced(start, m_pos - start);
        return m_pos - start;
    }

    // Reads a number of one to four digits.
    std::optional<int> shortNumber()
    {
        QStringView run;
        const qsizetype length = digits(&run);
        if (length < 1 || length > 4)
            return std::nullopt;
        return valueOf(run);
    }

    // The value of a run of one to four ASCII digits, as digits() reads
    // them. Scans read a date on every card, and QStringView::toInt() would
    // convert the text first.
    static int valueOf(QStringView digitRun)
    {
        int value = 0;
        for (const QChar digit : digitRun)
            value = value * 10 + (digit.unicode() - u'0');
        return value;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// A one- or two-digit year becomes the first year, counting from today's
// year minus 50, that ends in those digits.
int completeShortYear(int year, int todayYear)
{
    const int windowStart = todayYear - 50;
    int full = year + (windowStart / 100) * 100;
    if (full < windowStart)
        full += 100;
    return full;
}

} // namespace

QString Trim(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isTrimmable(s[begin]))
        ++begin;
    while (end > begin && isTrimmable(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QString ExportedText(const QString &s)
{
    const QString trimmed = Trim(s);
    QString text;
    text.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c == u'\r') {
            if (i + 1 < trimmed.size() && trimmed[i + 1] == u'\n')
                ++i;
            text += u'\n';
        } else if (c == u'\n') {
            text += u'\n';
        } else if (c == u'\t') {
            text += u' ';
        } else if (c >= 0x20 && (c < 0x7f || c > 0x9f)) {
            text += QChar(c);
        }
    }
    return text;
}

QString UpperCase(const QString &s)
{
    QString result = s;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

QString lowerCaseAscii(const QString &s)
{
    QString result = s;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    }
    return result;
}

QString Left(const QString &s, int n)
{
    if (n <= 0)
        return QString();
    return s.left(n);
}

QString Right(const QString &s, int n)
{
    if (n <= 0)
        return QString();
    return s.right(n);
}

QString Mid(const QString &s, int from, int n)
{
    // Positions before the first character count from the first one.
    if (from < 1)
        from = 1;
    if (n <= 0 || from > s.size())
        return QString();
    return s.mid(from - 1, n);
}

bool IsNumeric(const QString &s)
{
    for (QChar c : s) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

std::optional<QDate> parseDate(QStringView s, const QDate &today)
{
    TextScanner scan(s);
    scan.skipSpaces();
    const std::optional<int> day = scan.shortNumber();
    if (!day)
        return std::nullopt;
    scan.skipSpaces();
    if (!scan.take(u'/'))
        return std::nullopt;
    scan.skipSpaces();
    const std::optional<int> month = scan.shortNumber();
    if (!month)
        return std::nullopt;
    scan.skipSpaces();

    // The year of today only where the date lacks one or shortens it: a
    // scan of every card asks for it once a card otherwise.
    int year = 0;
    if (scan.take(u'/')) {
        scan.skipSpaces();
        QStringView run;
        const qsizetype length = scan.digits(&run);
        if (length < 1 || length > 4)
            return std::nullopt;
        year = TextScanner::valueOf(run);
        if (length <= 2)
            year = completeShortYear(year, today.year());
        scan.skipSpaces();
    } else {
        year = today.year();
    }
    if (!scan.atEnd())
        return std::nullopt;

    // QDate accepts years outside the calendar the program knows.
    if (year < 1 || year > 9999)
        return std::nullopt;
    const QDate date(year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsDate(const QString &s, const QDate &today)
{
    return parseDate(s, today).has_value();
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

double RoundTo(double x, int n)
{
    // Rounding the magnitude keeps a negative amount that needs no rounding
    // at its value (adding 0.5 before truncating would pull it towards zero).
    if (x < 0)
        return -RoundTo(-x, n);
    const double factor = n > 0 ? std::pow(10.0, n) : 1.0;
    return std::trunc(x * factor + 0.5) / factor;
}

QString formatGeneralNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Fifteen significant digits, rounded once, as d.dddddddddddddde±x.
    // QString::number always writes a point, whatever LC_NUMERIC says; the C
    // library's printf would write the comma of an Italian desktop.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = scientific.indexOf(u'e');
    QString digits = scientific.left(ePos).remove(u'.');
    const int exponent = scientific.mid(ePos + 1).toInt();
    // Within half a unit of the largest double, rounding up gives a number
    // no double can hold ("1,79769313486232E308"); the digit below keeps the
    // text readable, so a total the program writes always reads back.
    if (!std::isfinite(scientific.toDouble()))
        digits = QString::number(digits.toLongLong() - 1);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    if (exponent >= 15 || exponent < -4) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += u',' + digits.mid(1);
        text += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        const qsizetype integerDigits = exponent + 1;
        if (digits.size() <= integerDigits) {
            text = digits + QString(integerDigits - digits.size(), u'0');
        } else {
            text = digits.left(integerDigits) + u',' + digits.mid(integerDigits);
        }
    } else {
        text = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return value < 0 ? u'-' + text : text;
}

std::optional<double> parseAmountNumber(QStringView s)
{
    TextScanner scan(s);
    scan.skipSpaces();
    QString number;
    if (scan.take(u'-'))
        number += u'-';
    else
        scan.take(u'+');

    QStringView run;
    qsizetype mantissaDigits = scan.digits(&run);
    number += run;
    const bool decimalComma = scan.take(u',');
    if (decimalComma) {
        mantissaDigits += scan.digits(&run);
        number += u'.';
        number += run;
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (scan.take(u'E') || scan.take(u'e')) {
        number += u'e';
        if (scan.take(u'-'))
            number += u'-';
        else
            scan.take(u'+');
        if (scan.digits(&run) == 0)
            return std::nullopt;
        number += run;
        // NormalizeAmount pads a whole mantissa in exponent form with ",00"
        // after the exponent ("1E15,00"); that padding reads as nothing, so
        // an amount the program wrote reads back when the field is left
        // again or the cost summary adds it up.
        if (!decimalComma && scan.take(u',') && !(scan.digits(&run) == 2 && run == u"00"))
            return std::nullopt;
    }
    scan.skipSpaces();
    if (!scan.atEnd())
        return std::nullopt;

    bool ok = false;
    const double value = number.toLatin1().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NormalizeAmount(const QString &text)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("0,00");
    const std::optional<double> value = parseAmountNumber(text);
    if (!value)
        return QStringLiteral("0,00");

    const double rounded = RoundTo(*value, 4);
    // A huge value overflows while it is rounded; it fails like any other.
    if (!std::isfinite(rounded))
        return QStringLiteral("0,00");
    QString result = formatGeneralNumber(rounded);
    if (!result.contains(u','))
        result += QStringLiteral(",00");
    // The general form never yields the shapes below; they are kept so that
    // the text always leaves the field with two decimals at least.
    if (Trim(result) == QStringLiteral(","))
        return QStringLiteral("0,00");
    if (result.startsWith(u','))
        result = u'0' + Trim(result);
    if (result.endsWith(u','))
        result = Trim(result) + QStringLiteral("00");
    if (result.size() >= 2 && result[result.size() - 2] == u','
        && isAsciiDigit(result[result.size() - 1]))
        result = Trim(result) + u'0';
    return result;
}

bool IsReadableAmount(const QString &text)
{
    if (Trim(text).isEmpty())
        return true;
    const std::optional<double> value = parseAmountNumber(text);
    return value && std::isfinite(RoundTo(*value, 4));
}

QString amountFromPaste(const QString &pasted)
{
    QString text;
    for (const QChar c : pasted) {
        // Blanks of every kind: office suites write thousands with a
        // non-breaking or a narrow one.
        if (c != u'€' && !c.isSpace())
            text += c;
    }
    const qsizetype point = text.indexOf(u'.');
    const qsizetype decimals = text.size() - point - 1;
    const bool decimalPoint = point >= 0 && !text.contains(u',') && text.count(u'.') == 1
        && (decimals == 1 || decimals == 2) && isAsciiDigit(text.back())
        && isAsciiDigit(text[point + 1]);
    if (decimalPoint)
        text[point] = u',';
    else
        text.remove(u'.');
    return text;
}
