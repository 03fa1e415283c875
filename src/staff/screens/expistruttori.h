#pragma once

#include "lists/screens/exportscreen.h"
#include "staff/staffexport.h"

// The whole staff registry in a grid, exported on request to
// "Personale_Interno.xls" in the program's folder. Opened per use from the
// staff card; it only reads Dipendenti.pro.
class TfrmExpIstruttori : public ExportScreen
{
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget *parent = nullptr);

protected:
    void fillGrid() override;
};
