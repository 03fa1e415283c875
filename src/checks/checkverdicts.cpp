#include "checks/checkverdicts.h"

#include "checks/checktexts.h"
#include "checks/identifiers.h"
#include "records/texthelpers.h"

namespace {

Verdict cannotCheck(const QString &message, const QString &entryName)
{
    return {ui::BoxKind::Warning, message, entryName, {}};
}

Verdict valid(const QString &message)
{
    return {ui::BoxKind::Information, message, {}, {}};
}

Verdict wrong(const QString &message)
{
    return {ui::BoxKind::Warning, message, {}, {}};
}

} // namespace

Verdict partitaIvaVerdict(const QString &entry)
{
    const QString number = UpperCase(entry);
    if (number.size() != 11)
        return cannotCheck(CheckTexts::PartitaIvaLength, QStringLiteral("txtPartitaIva"));
    if (!isValidPartitaIva(number))
        return wrong(CheckTexts::PartitaIvaWrong);
    // A valid number whose office code is not in the table (000, 890...)
    // gets the first sentence only rather than a sentence naming no town.
    if (const auto office = partitaIvaOffice(number))
        return valid(CheckTexts::partitaIvaValidFrom(*office));
    return valid(CheckTexts::PartitaIvaValid);
}

Verdict codiceFiscaleVerdict(const QString &entry)
{
    const QString code = UpperCase(entry);
    if (code.size() != 16)
        return cannotCheck(CheckTexts::CodiceFiscaleLength, QStringLiteral("txtCodFisc"));
    if (isValidCodiceFiscale(code))
        return valid(CheckTexts::CodiceFiscaleValid);
    return wrong(CheckTexts::CodiceFiscaleWrong);
}

Verdict cardNumberVerdict(const QString &entry)
{
    const QString trimmed = Trim(entry);
    if (trimmed.isEmpty())
        return cannotCheck(CheckTexts::CardNumberMissing, QStringLiteral("txtNumero"));
    const std::optional<int> firstDigit = cardKind(entry);
    if (!firstDigit)
        return wrong(CheckTexts::CardNumberWrong);
    // A number that passes but whose leading pair names no known kind
    // (32, 39...) is still reported as valid, without a kind, instead of
    // closing the window with no answer at all.
    if (const auto kind = cardKindName(*firstDigit, entry))
        return valid(CheckTexts::cardNumberValidOfKind(trimmed, *kind));
    return valid(CheckTexts::cardNumberValid(trimmed));
}

Verdict ibanVerdict(const QString &entry)
{
    // Written as banks print it, in groups of four: the blanks are no part
    // of the 27 characters.
    QString iban = Trim(entry);
    iban.remove(QLatin1Char(' '));
    if (iban.size() != 27)
        return cannotCheck(CheckTexts::IbanLength, QStringLiteral("txtIban"));
    if (isValidIban(iban))
        return valid(CheckTexts::IbanValid);
    return wrong(CheckTexts::IbanWrong);
}
