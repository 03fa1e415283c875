#pragma once

// Year files of project cards for the cost summary tests: only the fields the
// summary reads are filled.
#include "records/projectrecord.h"
#include "recordfixtures.h"

#include <QList>
#include <QString>

struct Card {
    QString nome;
    QString ambito;
    QString dataInizio;
    QString totCosti = QStringLiteral("0,00");
    QString stato = QStringLiteral("In corso");
    QString dataScade = QStringLiteral("31/12/2017");
    QString responsabile = QStringLiteral("Neri Carla");
};

// Appends the cards to the year's file in the program's folder.
inline void writeYear(const QString &year, const QList<Card> &cards)
{
    QList<ProjectRecord> records;
    for (const Card &card : cards) {
        ProjectRecord record;
        record.setValue(ProjectField::Nome, card.nome);
        record.setValue(ProjectField::Ambito, card.ambito);
        record.setValue(ProjectField::DataInizio, card.dataInizio);
        record.setValue(ProjectField::DataScade, card.dataScade);
        record.setValue(ProjectField::Stato, card.stato);
        record.setValue(ProjectField::Responsabile, card.responsabile);
        record.setValue(ProjectField::TotCosti, card.totCosti);
        records << record;
    }
    writeProjectCards(ProjectFilePath(year), records);
}
