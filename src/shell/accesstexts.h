#pragma once

#include <QString>

// What the login and the password change answer, named once so that the
// guide can explain each of them.
namespace AccessTexts {

inline const QString StoreUnreadable = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
inline const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
inline const QString ChangeFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
inline const QString OldPasswordWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString ConfirmationDiffers = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
inline const QString PasswordChanged = QStringLiteral("Modifica della password completata con successo.");

} // namespace AccessTexts
