/*
 * Gives tests a fixed table to hold the RTF sheet against: walking it from first to last yields
 * each label in turn and the field to read from the card for the value beside it.
 */
#pragma once

// The rows of the project RTF sheet as a reader sees them: the label and the
// card's field whose value follows it, in the order of the sheet.
#include "records/projectrecord.h"

#include <QList>
#include <QPair>
#include <QString>

// The order of the rows is part of the expectation, and so is the colon that ends each label. All
// fields share one enum type, so a swapped pair still compiles; take care with the near twins:
// "Costo preventivato:" goes with CostoPrev but "Elenco costi preventivati:" with Costi, and
// Effettuati and Effettuare differ only at the end. Being an inline variable, the list is one
// object for the whole program, filled during static initialisation, so static objects in other
// source files should not read it while they are being built.
inline const QList<QPair<QString, ProjectField::Id>> SheetRows = {
    {QStringLiteral("Nome progetto:"), ProjectField::Nome},
    {QStringLiteral("Codice identificativo:"), ProjectField::Codice},
    {QStringLiteral("Ambito:"), ProjectField::Ambito},
    {QStringLiteral("Descrizione sintetica:"), ProjectField::Descrizione},
    {QStringLiteral("Data inizio:"), ProjectField::DataInizio},
    {QStringLiteral("Data scadenza:"), ProjectField::DataScade},
    {QStringLiteral("Costo preventivato:"), ProjectField::CostoPrev},
    {QStringLiteral("Stato avanzamento:"), ProjectField::Stato},
    {QStringLiteral("Responsabile:"), ProjectField::Responsabile},
    {QStringLiteral("Recapito preferenziale:"), ProjectField::Recapito},
    {QStringLiteral("Obiettivi finali:"), ProjectField::Obiettivi},
    {QStringLiteral("Questioni in sospeso:"), ProjectField::Questioni},
    {QStringLiteral("Fasi previste:"), ProjectField::Fasi},
    {QStringLiteral("Membri del team e compiti assegnati:"), ProjectField::Membri},
    {QStringLiteral("Totale partecipanti:"), ProjectField::TotMembri},
    {QStringLiteral("Materiali e strumenti:"), ProjectField::Materiali},
    {QStringLiteral("Tecniche di lavoro:"), ProjectField::Tecniche},
    {QStringLiteral("Compiti espletati:"), ProjectField::Espletate},
    {QStringLiteral("Compiti da svolgere:"), ProjectField::Svolgere},
    {QStringLiteral("Elenco costi preventivati:"), ProjectField::Costi},
    {QStringLiteral("Pagamenti effettuati:"), ProjectField::Effettuati},
    {QStringLiteral("Pagamenti da effettuare:"), ProjectField::Effettuare},
    {QStringLiteral("Totale importi versati alla data attuale:"), ProjectField::TotCosti},
    {QStringLiteral("Annotazioni:"), ProjectField::Annotazioni},
};
