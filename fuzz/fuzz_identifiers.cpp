// The four checks of the staff card. Each accepts only its own shape, and its
// check digit does what a check digit is for: of the ten (or twenty-six)
// candidates exactly one completes a given start, and changing any single
// digit of a valid number makes it invalid. The IBAN remainder agrees with a
// plain digit-by-digit division by 97.
#include "fuzzsupport.h"

#include "checks/identifiers.h"

#include <QRegularExpression>

namespace {

bool matches(const QString &text, const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)))
        .match(text).hasMatch();
}

QString withCharacter(QString text, qsizetype at, QChar c)
{
    text[at] = c;
    return text;
}

QString onlyDigits(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

void checkPartitaIva(const QString &text)
{
    if (isValidPartitaIva(text)) {
        FUZZ_CHECK(matches(text, "[0-9]{11}"), fuzz::printable(text));
        for (qsizetype at = 0; at < 11; ++at) {
            const QString where = QStringLiteral("%1 changed at %2").arg(text, QString::number(at));
            for (char d = '0'; d <= '9'; ++d)
                if (text[at] != QLatin1Char(d))
                    FUZZ_CHECK(!isValidPartitaIva(withCharacter(text, at, QLatin1Char(d))), where);
        }
    }
    const QString start = onlyDigits(text).left(10);
    if (start.size() == 10) {
        int completions = 0;
        for (char d = '0'; d <= '9'; ++d)
            completions += isValidPartitaIva(start + QLatin1Char(d));
        FUZZ_CHECK(completions == 1, start);
    }
    if (const std::optional<QString> office = partitaIvaOffice(text)) {
        FUZZ_CHECK(!office->isEmpty(), fuzz::printable(text));
        FUZZ_CHECK(matches(text.mid(7, 3), "[0-9]{3}"), fuzz::printable(text));
    }
}

void checkCodiceFiscale(const QString &text)
{
    if (isValidCodiceFiscale(text))
        FUZZ_CHECK(matches(text, "[0-9A-Z]{15}[A-Z]"), fuzz::printable(text));
    QString start = text.left(15);
    if (start.size() == 15 && matches(start, "[0-9A-Z]{15}")) {
        int completions = 0;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            completions += isValidCodiceFiscale(start + QLatin1Char(letter));
        FUZZ_CHECK(completions == 1, fuzz::printable(start));
        for (char c = '0'; c <= '9'; ++c)
            FUZZ_CHECK(!isValidCodiceFiscale(start + QLatin1Char(c)), fuzz::printable(start));
    }
}

void checkCard(const QString &text)
{
    const std::optional<int> kind = cardKind(text);
    const QString digits = onlyDigits(text.left(20));
    if (!kind)
        return;
    FUZZ_CHECK(*kind >= 3 && *kind <= 6 && !digits.isEmpty(), fuzz::printable(text));
    FUZZ_CHECK(digits.front().digitValue() == *kind, fuzz::printable(text));
    if (*kind != 3)
        FUZZ_CHECK(cardKindName(*kind, text).has_value(), fuzz::printable(text));
    // Any single digit changed (the first kept, so the kind stays) fails.
    const QString number = digits;
    for (qsizetype at = 1; at < number.size(); ++at)
        for (char d = '0'; d <= '9'; ++d)
            if (number[at] != QLatin1Char(d))
                FUZZ_CHECK(!cardKind(withCharacter(number, at, QLatin1Char(d))),
                           number + QStringLiteral(" changed at ") + QString::number(at));
    FUZZ_CHECK(cardKind(number) == kind, number);
}

// The remainder of a digit string by 97, one digit at a time.
int remainderBy97(const QString &digits)
{
    int remainder = 0;
    for (QChar c : digits)
        remainder = (remainder * 10 + c.digitValue()) % 97;
    return remainder;
}

void checkIban(const QString &text)
{
    const QString digits = ibanDigits(text);
    const QList<Mod97Step> steps = mod97Steps(digits);
    if (digits.isEmpty() || !matches(digits, "[0-9]+")) {
        FUZZ_CHECK(steps.isEmpty() && !mod97(digits), fuzz::printable(text));
        FUZZ_CHECK(!isValidIban(text), fuzz::printable(text));
        return;
    }
    QString pieces;
    QString remainder;
    for (const Mod97Step &step : steps) {
        FUZZ_CHECK(QString(remainder + step.piece).size() <= 9, digits);
        FUZZ_CHECK(step.remainder.toInt() < 97, digits);
        pieces += step.piece;
        remainder = step.remainder;
    }
    FUZZ_CHECK(pieces == digits, digits);
    FUZZ_CHECK(mod97(digits) == remainderBy97(digits), digits);
    FUZZ_CHECK(isValidIban(text) == (remainderBy97(digits) == 1), fuzz::printable(text));

    // Of the check digits 02 to 98, exactly one makes country, check digits
    // and account number a valid IBAN.
    if (matches(text, "[A-Z]{2}[0-9]{2}[0-9A-Z]{1,30}") && !text.contains(QStringLiteral("IBAN"))) {
        int completions = 0;
        for (int check = 2; check <= 98; ++check) {
            const QString candidate = text.left(2) + QString::number(check).rightJustified(2, u'0')
                + text.mid(4);
            completions += isValidIban(candidate);
        }
        FUZZ_CHECK(completions == 1, text);
    }
}

} // namespace

FUZZ_TARGET(input)
{
    const QString text = fuzz::typedText(input);
    checkPartitaIva(text);
    checkCodiceFiscale(text);
    checkCard(text);
    checkIban(text);
}
