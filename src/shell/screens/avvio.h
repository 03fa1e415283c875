#pragma once

#include "ui/screens.h"

// The start screen: the hub from which the user reaches the staff registry,
// the project archive and the cost summary. Closing it ends the program.
class TfrmAvvio : public ui::GradientBackground
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    // The application screens the tiles open.
    void setApplications(QWidget *staffCard, QWidget *yearSelection, QWidget *costSummary);
    void setApplications(ui::ScreenSource<QWidget> staffCard, ui::ScreenSource<QWidget> yearSelection,
                         ui::ScreenSource<QWidget> costSummary);

public slots:
    void imgAnagraficaClick();
    void imgArchivioClick();
    void imgRiepilogoClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class QLayout *buildTile(class QWidget *panel, const QString &suffix, const QString &caption,
                             const QColor &colour, void (TfrmAvvio::*open)());

    ui::ScreenSource<QWidget> m_staffCard;
    ui::ScreenSource<QWidget> m_yearSelection;
    ui::ScreenSource<QWidget> m_costSummary;
};
