#pragma once

#include <QString>

#include <optional>

// The access password. The store is "unins000.dll" in the program's folder,
// an INI file whose section "Accesso", key "Valore" holds a verifier of the
// password: an Argon2id string with its own salt and parameters. The password
// itself is never stored.

enum class LoginResult { Right, Wrong, StoreUnreadable };
enum class ChangeResult { Done, CurrentWrong, ConfirmationDiffers, Failure };

// The form a password is compared in: a to z as capitals, blanks and
// control characters around it removed.
QString canonicalPassword(const QString &entry);

// A verifier of the canonical form of the entry, with a fresh salt; empty
// when the hashing fails.
QString makePasswordVerifier(const QString &entry);
// True when the value has the form of a verifier this program writes.
bool isPasswordVerifier(const QString &value);
bool verifyPassword(const QString &verifier, const QString &entry);

QString passwordStorePath();

// When a link or a special file (a FIFO, a device) stands at the store's
// name, which the store is never read or written through: the message that
// says so. Nothing otherwise, when the store's own failure message applies.
std::optional<QString> passwordStoreRefusal();

LoginResult checkAccessPassword(const QString &entry);
ChangeResult changeAccessPassword(const QString &current, const QString &newPassword,
                                  const QString &confirmation);
// Writes the first store with the verifier of the given password, unless a
// store is already there.
bool writeFirstPasswordStore(const QString &path, const QString &password);
