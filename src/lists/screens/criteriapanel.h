#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {
class FieldEditing;
}

// The criteria panel (`panAvvio`) of the two search screens: ten labelled
// entries, each with its highlight rectangle and a place in the Enter chain,
// the explanations `lblRigo04` to `lblRigo06`, `btnCerca` ("Cerca", showing
// `lblAttendere` while pressed) and `btnAnnulla` ("Chiudi").
class CriteriaPanel : public QWidget
{
    Q_OBJECT
public:
    struct Entry {
        QString name;  // "txtCognome"
        QString label; // "Cognome:"
    };

    explicit CriteriaPanel(const QList<Entry> &entries, QWidget *parent = nullptr);

    // The entries' texts exactly as typed, in the order of the panel.
    QStringList texts() const;
    void focusFirstEntry();
    void hideWaitMessage();

signals:
    void searchRequested(); // btnCerca
    void closeRequested();  // btnAnnulla

private:
    QList<QLineEdit *> m_entries;
    QLabel *m_lblAttendere = nullptr;
    ui::FieldEditing *m_editing = nullptr;
};
