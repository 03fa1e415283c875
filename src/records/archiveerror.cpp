#include "records/archiveerror.h"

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

ArchiveAccessError::ArchiveAccessError(const QString &path, const QString &systemError, bool inUse)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, systemError).toStdString()),
      m_path(path),
      m_systemError(systemError),
      m_inUse(inUse)
{
}
