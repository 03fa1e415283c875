#include "checks/checkverdicts.h"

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
        return cannotCheck(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 "
                                          "caratteri numerici."),
                           QStringLiteral("txtPartitaIva"));
    if (!isValidPartitaIva(number))
        return wrong(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!")
                     + ParagraphBreak::CrLf
                     + QStringLiteral("Non \u00e8 quindi possibile fornire informazioni relative "
                                      "all'Ufficio IVA che lo ha rilasciato."));
    QString text = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
    // A valid number whose office code is not in the table (000, 890...)
    // gets the first sentence only rather than a sentence naming no town.
    if (const auto office = partitaIvaOffice(number))
        text += ParagraphBreak::CrLf
                + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + *office
                + QLatin1Char('.');
    return valid(text);
}

Verdict codiceFiscaleVerdict(const QString &entry)
{
    const QString code = UpperCase(entry);
    if (code.size() != 16)
        return cannotCheck(QStringLiteral("Attenzione: il codice fiscale deve essere composto da "
                                          "16 caratteri alfanumerici."),
                           QStringLiteral("txtCodFisc"));
    if (isValidCodiceFiscale(code))
        return valid(QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."));
    return wrong(QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO."));
}

Verdict cardNumberVerdict(const QString &entry)
{
    const QString trimmed = Trim(entry);
    if (trimmed.isEmpty())
        return cannotCheck(QStringLiteral("Attenzione: immettere il numero di carta di credito "
                                          "prima di premere il pulsante di controllo."),
                           QStringLiteral("txtNumero"));
    const std::optional<int> firstDigit = cardKind(entry);
    if (!firstDigit)
        return wrong(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!")
                     + ParagraphBreak::CrLf
                     + QStringLiteral("Non \u00e8 quindi possibile fornire informazioni relative "
                                      "al tipo di carta di credito."));
    QString text = QStringLiteral("Il numero di carta di credito ") + trimmed
                   + QStringLiteral(" risulta valido.");
    // A number that passes but whose leading pair names no known kind
    // (32, 39...) is still reported as valid, without a kind, instead of
    // closing the window with no answer at all.
    if (const auto kind = cardKindName(*firstDigit, entry))
        text += ParagraphBreak::CrLf + QStringLiteral("La carta di credito \u00e8 del tipo ") + *kind
                + QLatin1Char('.');
    return valid(text);
}

Verdict ibanVerdict(const QString &entry)
{
    // Written as banks print it, in groups of four: the blanks are no part
    // of the 27 characters.
    QString iban = Trim(entry);
    iban.remove(QLatin1Char(' '));
    if (iban.size() != 27)
        return cannotCheck(
            QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
            QStringLiteral("txtIban"));
    if (isValidIban(iban))
        return valid(QStringLiteral("L'IBAN digitato \u00e8 VALIDO."));
    return wrong(QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!"));
}
