/*
 * Holds the texts shown to the user about trouble with the archive, the queue of notices waiting
 * to be shown, and the constructors of the error that carries the cause. Code that meets something
 * worth telling leaves a text with noteForUser, and takeArchiveNotices later hands over the whole
 * queue and empties it. An error travels separately, and archiveCauseMessage turns its cause into
 * a text.
 */
#include "records/archiveerror.h"

#include <QStringList>

namespace {

// One user action at a time, on the user-interface thread; the workers of
// the tests are programs of their own.
QStringList &pendingNotices()
{
    // Being local to the function, the list is created on first use, so it is ready however early
    // a notice arrives.
    static QStringList notices;
    return notices;
}

} // namespace

QString archiveAccessMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString archiveInUseMessage()
{
    return QStringLiteral("Attenzione: l'archivio è in uso da parte di un altro utente.\r\n\r\n"
                          "Attendere qualche istante e riprovare.");
}

QString notRegularFileMessage(const QString &name)
{
    return QStringLiteral("Attenzione: nella cartella del programma, al posto del file \"%1\", "
                          "c'è un collegamento o un file speciale.\r\n\r\n"
                          "Per proteggere i file dell'utente il programma non vi scrive: "
                          "eliminarlo o rinominarlo e riprovare.")
        .arg(name);
}

QString archiveCauseMessage(const ArchiveAccessError &error)
{
    // With no default branch, a compiler can warn when a new cause is left out here.
    switch (error.cause()) {
    case ArchiveAccessError::Cause::NoLocks:
        return QStringLiteral(
            "Attenzione: la cartella del programma non permette di proteggere l'archivio "
            "dall'uso contemporaneo di due utenti.\r\n\r\n"
            "Per questo il programma non vi salva le schede: spostare il programma in una "
            "cartella che lo consenta.");
    case ArchiveAccessError::Cause::DiskFull:
        return QStringLiteral("Attenzione: il disco della cartella del programma è pieno.\r\n\r\n"
                              "Liberare spazio sul disco e riprovare a salvare.");
    case ArchiveAccessError::Cause::FolderNoNewFiles:
        return QStringLiteral(
            "Attenzione: la cartella del programma non permette di creare nuovi file.\r\n\r\n"
            "Per salvare una scheda il programma deve creare accanto all'archivio il file che "
            "protegge il salvataggio: chiedere il permesso di scrittura nella cartella.");
    case ArchiveAccessError::Cause::NotRegular:
        // The one cause whose text needs the name carried by the error.
        return notRegularFileMessage(error.name());
    case ArchiveAccessError::Cause::Access:
    case ArchiveAccessError::Cause::InUse:
        // These two causes give an empty string, which a caller must take as "no special text";
        // their general wordings are in archiveAccessMessage and archiveInUseMessage.
        break;
    }
    return {};
}

QString journalSetAsideMessage(const QString &keptAs)
{
    // The text says the archive was not modified and the journal is already set aside, so it is
    // true only after the move to keptAs has succeeded.
    return QStringLiteral("Attenzione: accanto all'archivio c'era il giornale di un salvataggio "
                          "interrotto che non corrisponde all'archivio (forse ripristinato da una "
                          "copia).\r\n\r\n"
                          "L'archivio non è stato modificato; il giornale è stato messo da "
                          "parte nel file \"%1\".")
        .arg(keptAs);
}

QString oldJournalSetAsideMessage(const QString &keptAs)
{
    return QStringLiteral("Attenzione: accanto all'archivio c'era il giornale di un salvataggio "
                          "interrotto, scritto da una versione precedente del programma, che non "
                          "si può verificare.\r\n\r\n"
                          "L'archivio non è stato modificato; il giornale è stato messo da "
                          "parte nel file \"%1\".")
        .arg(keptAs);
}

QString damagedEndMessage(const QString &keptAs)
{
    // Speaks of the damaged bytes as already kept, so the copy named by keptAs has to exist before
    // this is noted.
    return QStringLiteral("Attenzione: la fine dell'archivio è danneggiata: l'ultima scheda "
                          "è incompleta.\r\n\r\n"
                          "Prima di scrivervi sopra la nuova scheda, i byte danneggiati sono stati "
                          "conservati nel file \"%1\" accanto all'archivio.")
        .arg(keptAs);
}

void noteForUser(const QString &message)
{
    // Only an identical text is dropped. The same warning noted twice before being taken appears
    // once, but two that name different files both stay, in the order they came.
    if (!pendingNotices().contains(message))
        pendingNotices().append(message);
}

QStringList takeArchiveNotices()
{
    // Returns the old list and leaves an empty one in a single step, so a notice is handed out
    // once; the same text may be queued again afterwards.
    return std::exchange(pendingNotices(), {});
}

// Reduces the yes/no form to a cause: true becomes InUse, false becomes Access.
ArchiveAccessError::ArchiveAccessError(const QString &path, const QString &systemError, bool inUse)
    : ArchiveAccessError(path, systemError, inUse ? Cause::InUse : Cause::Access)
{
}

// what() joins the two texts, so path "a.dat" with error "denied" reads "a.dat: denied". Both are
// passed to one arg() call, which keeps a "%2" inside the path from being replaced by the error
// text.
ArchiveAccessError::ArchiveAccessError(const QString &path, const QString &systemError, Cause cause,
                                       QString name)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, systemError).toStdString()),
      m_path(path),
      m_systemError(systemError),
      m_cause(cause),
      m_name(std::move(name))
{
}
