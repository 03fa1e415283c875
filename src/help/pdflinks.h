#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>

// A link on a page of a PDF to the top of another page.
struct PdfPageLink {
    int page = 0;      // 0-based page the link is on
    QRectF rect;       // in points from the page's top left corner
    int targetPage = 0; // 0-based page it leads to
};

// Adds the links to a PDF as Qt's PDF writer makes it (classic cross-reference
// table, one page tree), as an incremental update at the end of the file, so
// that nothing Qt wrote moves. Answers an empty array when the file is not in
// that form.
QByteArray addPdfPageLinks(const QByteArray &pdf, const QList<PdfPageLink> &links);
