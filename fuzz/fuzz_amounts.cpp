// The amount rules: a text left in an amount field becomes a well-formed
// amount with at least two decimals that reads back as the rounded value and
// stays as it is when the field is left again; the general number form reads
// back as the number it was made from; rounding moves a value by at most half
// a unit of its last place.
#include "fuzzsupport.h"

#include "records/texthelpers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

// Fifteen significant digits: the relative error of a written number.
bool closeTo(double read, double value)
{
    return std::fabs(read - value) <= std::fabs(value) * 1e-14;
}

QString show(double value)
{
    return QString::number(value, 'g', 17);
}

void checkGeneralForm(double value)
{
    const QString text = formatGeneralNumber(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(text == QStringLiteral("NAN"), text);
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF")), text);
        return;
    }
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral(
        "-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?"              // 1250,75
        "|-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*")));     // 1,5E15, 1E-5
    FUZZ_CHECK(form.match(text).hasMatch(), show(value) + QStringLiteral(" written as ") + text);
    QString digits = text.section(u'E', 0, 0);
    digits.remove(u'-').remove(u',');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    FUZZ_CHECK(digits.size() <= 15, show(value) + QStringLiteral(" written as ") + text);
    const std::optional<double> read = parseAmountNumber(text);
    FUZZ_CHECK(read && closeTo(*read, value), show(value) + QStringLiteral(" written as ") + text);
}

void checkRounding(double value, int places)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return;
    const double rounded = RoundTo(value, places);
    const double halfUnit = 0.5 * std::pow(10.0, -places);
    FUZZ_CHECK(std::fabs(rounded - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 1e-15,
               QStringLiteral("%1 to %2 places: %3").arg(show(value)).arg(places).arg(show(rounded)));
}

void checkNormalized(const QString &typed)
{
    const QString normalized = NormalizeAmount(typed);
    const QString context = fuzz::printable(typed) + QStringLiteral(" became ") + normalized;
    static const QRegularExpression amount(QRegularExpression::anchoredPattern(QStringLiteral(
        "-?(0|[1-9][0-9]*),[0-9]{2,4}"                  // 12,50  12,3457
        "|-?[1-9],[0-9]*[1-9]E[1-9][0-9]*"              // 1,5E15
        "|-?[1-9]E[1-9][0-9]*,00")));                   // 1E15,00
    FUZZ_CHECK(amount.match(normalized).hasMatch(), context);

    const std::optional<double> value = parseAmountNumber(typed);
    if (!value || !std::isfinite(RoundTo(*value, 4))) {
        FUZZ_CHECK(normalized == QStringLiteral("0,00"), context);
        return;
    }
    // The amount shown is the value rounded to four decimals.
    const double rounded = RoundTo(*value, 4);
    QString shown = normalized;
    if (shown.contains(u'E') && shown.endsWith(QStringLiteral(",00")))
        shown.chop(3);
    const std::optional<double> read = parseAmountNumber(shown);
    FUZZ_CHECK(read && closeTo(*read, rounded), context + QStringLiteral(" for ") + show(rounded));
    FUZZ_CHECK(normalized != QStringLiteral("-0,00"), context);
    // Leaving the field again changes nothing.
    FUZZ_CHECK(NormalizeAmount(normalized) == normalized,
               context + QStringLiteral(" then ") + NormalizeAmount(normalized));
}

double doubleOf(const QByteArray &bytes)
{
    double value = 0;
    std::memcpy(&value, bytes.constData(), sizeof value);
    return value;
}

} // namespace

FUZZ_TARGET(input)
{
    checkNormalized(fuzz::typedText(input));
    if (input.size() >= qsizetype(sizeof(double))) {
        const double value = doubleOf(input);
        checkGeneralForm(value);
        checkRounding(value, static_cast<unsigned char>(input.back()) % 5);
    }
    if (const std::optional<double> typed = parseAmountNumber(fuzz::typedText(input)))
        checkGeneralForm(*typed);
}
