#pragma once

#include <QWidget>

// Not built yet: an empty window with its caption that returns to the start
// screen when it is closed.
class TfrmMenuRiepilogoPagamenti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoPagamenti(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
