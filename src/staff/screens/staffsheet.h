#pragma once

#include "records/staffrecord.h"
#include "ui/report/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <iterator>
#include <optional>

// The printed staff card, "Scheda Lavoratore": one A4 portrait page with a
// title bar, a framed row of label and value for each row below and a footer with the moment of
// printing. It is filled from the card on screen, saved or not; the days of
// notice and the attachments are not printed.
namespace staffsheet {

inline const report::PageSetup Page{QPageSize::A4, QPageLayout::Portrait, 10};

// One row of the sheet: its label and where its value comes from, one field
// or two joined by one blank (surname and name, town and province).
struct RowSource {
    const char *label;
    StaffField::Id field;
    std::optional<StaffField::Id> joined;
    const char *valueName = nullptr; // the control's name unless given
};

// The sheet's rows, top to bottom.
inline constexpr RowSource RowSources[] = {
    {"Cognome e nome:", StaffField::Cognome, StaffField::Nome, "txtIstruttore"},
    {"Codice fiscale:", StaffField::CodFisc, {}},
    {"Sesso:", StaffField::Sesso, {}},
    {"Data di nascita:", StaffField::DataNasc, {}},
    {"Comune di nascita:", StaffField::ComuneNasc, StaffField::ProvNasc},
    {"Partita IVA:", StaffField::Iva, {}},
    {"Via e numero civico:", StaffField::Indirizzo, {}},
    {"CAP:", StaffField::Cap, {}},
    {"Comune di residenza:", StaffField::ComuneRes, StaffField::ProvRes},
    {"Stato civile:", StaffField::Stato, {}},
    {"Giorni e orari disponibilità:", StaffField::Familiari, {}},
    {"Recapito preferenziale:", StaffField::Recapito, {}},
    {"Tel. casa:", StaffField::TelCasa, {}},
    {"Tel cellulare:", StaffField::TelCel, {}},
    {"Tel. ufficio:", StaffField::TelUff, {}},
    {"Fax:", StaffField::Fax, {}},
    {"E-mail:", StaffField::Email, {}},
    {"Qualifica principale:", StaffField::Qualifiche, {}},
    {"Altri titoli:", StaffField::Professione, {}},
    {"IBAN:", StaffField::Iban, {}},
    {"Intestatario C/C:", StaffField::Intestatario, {}},
    {"Banca:", StaffField::Banca, {}},
    {"Carta di credito n.", StaffField::Carta, {}},
    {"Scadenza carta di credito:", StaffField::ScadeCarta, {}},
    {"Equipaggiamento assegnato:", StaffField::Prodotti, {}},
    {"Modalità di pagamento:", StaffField::Pagamento, {}},
    {"Note:", StaffField::Note, {}},
    {"Tipo documento:", StaffField::TipoDoc, {}},
    {"Numero documento:", StaffField::NumDoc, {}},
    {"Ente di rilascio:", StaffField::EnteRil, {}},
    {"Data di rilascio:", StaffField::DataRil, {}},
    {"Data di scadenza:", StaffField::DataSca, {}},
    {"Mansione:", StaffField::Codice, {}},
    {"Categoria:", StaffField::Categoria, {}},
    {"Livello:", StaffField::Zona, {}},
    {"Tipo di contratto:", StaffField::Acquisto, {}},
    {"Data assunzione:", StaffField::Decorrenza, {}},
    {"Prossima scadenza:", StaffField::Scadenza, {}},
    {"Compenso totale: €", StaffField::Totale, {}},
    {"Frazionamento:", StaffField::Frazionamento, {}},
    {"Importo rata: €", StaffField::Rata, {}},
};

constexpr int RowCount = int(std::size(RowSources));
// Row k (1-based) is a framed rectangle at (1, rowTopMm(k)) of 188 ×
// RowHeightMm; its label text lies at x = 2, its value text at x = 44, 0.5 mm
// below the rectangle's top. The rows follow the title bar; the footer bar
// lies one row's pitch below the last row.
constexpr double RowPitchMm = 5;
constexpr double RowHeightMm = 4.6;
constexpr double rowTopMm(int row) { return 7 + RowPitchMm * (row - 1); }
constexpr double RowsBottomMm = rowTopMm(RowCount) + RowHeightMm;
constexpr double FooterTopMm = rowTopMm(RowCount + 2);
constexpr double LabelLeftMm = 2;
constexpr double LabelWidthMm = 37.8;
constexpr double ValueLeftMm = 44;
constexpr double ValueWidthMm = 144;
constexpr double TextHeightMm = 3.5;

inline const QString Title = QStringLiteral("SCHEDA INFORMATIVA LAVORATORE");

// One row of the sheet: its label and the name of its value text, which is
// the name of the card's control it shows ("txtIstruttore" for the full name).
struct Row {
    QString label;
    QString valueName;
};
const QList<Row> &rows();

// The values, in row order, from the card: each field trimmed; the name is
// surname, one blank, first name; each town is followed by one blank and its
// province.
QStringList values(const StaffRecord &card);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footerText(const QDateTime &printedAt);

} // namespace staffsheet

// FillStaffSheet and the preparation of the page: every label and value text
// in its place, the footer with the given moment.
report::PreparedReport prepareStaffSheet(const StaffRecord &card, const QDateTime &printedAt);
