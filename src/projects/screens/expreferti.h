#pragma once

#include "lists/screens/exportscreen.h"
#include "projects/projectexport.h"

// All project cards of the year open on the project card, in a grid,
// exported on request to "Progetti.xls" in the program's folder. Opened per
// use from the project card; it only reads the year's file.
class TfrmExpReferti : public ExportScreen
{
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);

    // The open year's file (lblFile of the project card).
    void setFilePath(const QString &path);

protected:
    void fillGrid() override;

private:
    QString m_filePath;
};
