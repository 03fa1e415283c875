/*
 * Keeps the access password as one Argon2id verifier in an INI file and answers logins and
 * password changes against it. Entries are reduced to one canonical form before libsodium hashes
 * or checks them, and IniFile does the reading and writing. A login and a change both read the
 * store afresh, and both take a non-empty value that is no verifier as a failed store, not as a
 * wrong password.
 */
#include "shell/passwordstore.h"

#include "records/archiveerror.h"
#include "records/programfolder.h"
#include "records/regularfile.h"
#include "records/texthelpers.h"
#include "shell/inifile.h"

#include <QFileInfo>

#include <sodium.h>

namespace {

const QString storeSection = QStringLiteral("Accesso");
const QString storeKey = QStringLiteral("Valore");
const QByteArray verifierPrefix = QByteArrayLiteral("$argon2id$");

bool sodiumReady()
{
    // sodium_init() gives 0 the first time, 1 when already done and -1 on failure. The static
    // keeps the answer for the whole run, a failure included.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<QString> readStoredVerifier()
{
    return IniFile(passwordStorePath()).read(storeSection, storeKey);
}

} // namespace

QString canonicalPassword(const QString &entry)
{
    // Hashing and checking both pass through here, so " abc " matches a verifier made from "ABC".
    // Another canonical form would make existing verifiers refuse their own passwords.
    return Trim(UpperCase(entry));
}

QString passwordStorePath()
{
    return programFilePath(QStringLiteral("unins000.dll"));
}

QString makePasswordVerifier(const QString &entry)
{
    if (!sodiumReady())
        return {};
    const QByteArray password = canonicalPassword(entry).toUtf8();
    char verifier[crypto_pwhash_STRBYTES];
    // The salt is drawn inside this call, so the same password gives a different string each time.
    if (crypto_pwhash_str(verifier, password.constData(), quint64(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        return {};
    }
    return QString::fromLatin1(verifier);
}

bool isPasswordVerifier(const QString &value)
{
    const QByteArray bytes = value.toLatin1();
    // The size stays below the limit to leave room for the closing zero. The rehash check gives -1
    // only for a malformed string; 1, for other cost parameters, is still accepted.
    return sodiumReady() && bytes.startsWith(verifierPrefix)
        && bytes.size() < crypto_pwhash_STRBYTES
        && crypto_pwhash_str_needs_rehash(bytes.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool verifyPassword(const QString &verifier, const QString &entry)
{
    // An empty stored value matches no entry, not even an empty one.
    if (verifier.isEmpty() || !isPasswordVerifier(verifier))
        return false;
    const QByteArray stored = verifier.toLatin1();
    const QByteArray password = canonicalPassword(entry).toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(),
                                    quint64(password.size())) == 0;
}

std::optional<QString> passwordStoreRefusal()
{
    const QString path = passwordStorePath();
    const regularfile::Refusal there = regularfile::whatIsAt(path);
    if (there != regularfile::Refusal::Link && there != regularfile::Refusal::NotRegular)
        return std::nullopt;
    return notRegularFileMessage(QFileInfo(path).fileName());
}

LoginResult checkAccessPassword(const QString &entry)
{
    const std::optional<QString> stored = readStoredVerifier();
    if (!stored)
        return LoginResult::StoreUnreadable;
    if (!stored->isEmpty() && !isPasswordVerifier(*stored))
        return LoginResult::StoreUnreadable;
    return verifyPassword(*stored, entry) ? LoginResult::Right : LoginResult::Wrong;
}

ChangeResult changeAccessPassword(const QString &current, const QString &newPassword,
                                  const QString &confirmation)
{
    // The slow work (checking the current password, hashing the new one) is
    // done without holding the store; the new verifier is written under an
    // exclusive lock only if the store still holds the verifier that was
    // checked. When another instance changed the password in between, the
    // entries are checked again against the password it set.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::optional<QString> stored = readStoredVerifier();
        if (!stored || (!stored->isEmpty() && !isPasswordVerifier(*stored)))
            return ChangeResult::Failure;
        if (!verifyPassword(*stored, current))
            return ChangeResult::CurrentWrong;
        // Letter case counts when the new password is confirmed.
        if (Trim(newPassword) != Trim(confirmation))
            return ChangeResult::ConfirmationDiffers;
        const QString verifier = makePasswordVerifier(newPassword);
        if (verifier.isEmpty())
            return ChangeResult::Failure;
        bool changedMeanwhile = false;
        const bool written = IniFile(passwordStorePath()).update(
            storeSection, storeKey, [&](const QString &value) -> std::optional<QString> {
                // Runs with the store's present value: if that is no longer the one checked above,
                // no replacement is handed back and the next attempt starts from a new read.
                changedMeanwhile = value != *stored;
                return changedMeanwhile ? std::nullopt : std::optional<QString>(verifier);
            });
        if (!written)
            return ChangeResult::Failure;
        if (!changedMeanwhile)
            return ChangeResult::Done;
    }
    // Reached when the store changed under all four attempts.
    return ChangeResult::Failure;
}

bool writeFirstPasswordStore(const QString &path, const QString &password)
{
    // Whatever stands at the path counts as success and is left untouched.
    if (QFileInfo::exists(path))
        return true;
    const QString verifier = makePasswordVerifier(password);
    return !verifier.isEmpty() && IniFile(path).write(storeSection, storeKey, verifier);
}
