/*
 * Supplies the Italian answers to the identifier checks: fixed sentences as constants, and small
 * functions where an office, number or card kind has to be inserted. The verdict functions in
 * checkverdicts.cpp choose among them. The constants are inline, so the sources that include this
 * header share one object for each.
 */
#pragma once

#include <QString>

// What the four identifier checks answer, named once so that the guide can
// explain each of them.
namespace CheckTexts {

// The 11 here, like the 16 and 27 in the other length messages, repeats a length tested in
// checkverdicts.cpp, so change both together.
inline const QString PartitaIvaLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
inline const QString PartitaIvaValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
inline const QString PartitaIvaWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// The valid answer with the office that gave the number.
inline QString partitaIvaValidFrom(const QString &office)
{
    // Extends the plain valid answer after a blank line; for Torino the second sentence ends "del
    // Comune di Torino."
    return PartitaIvaValid + QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ")
        + office + QLatin1Char('.');
}

inline const QString CodiceFiscaleLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString CodiceFiscaleValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
inline const QString CodiceFiscaleWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

inline const QString CardNumberMissing = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
inline const QString CardNumberWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
// Shows the number as passed in; cardNumberVerdict passes the trimmed entry, so separators inside
// it remain visible.
inline QString cardNumberValid(const QString &number)
{
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
}
inline QString cardNumberValidOfKind(const QString &number, const QString &kind)
{
    // Builds on cardNumberValid so that both answers open with the same sentence.
    return cardNumberValid(number) + QStringLiteral("\r\n\r\nLa carta di credito è del tipo ") + kind
        + QLatin1Char('.');
}

inline const QString IbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
inline const QString IbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
inline const QString IbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

} // namespace CheckTexts
