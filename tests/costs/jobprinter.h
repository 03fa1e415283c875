#pragma once

// A printer that stands for a real one in the tests: it keeps each print job
// (from the painter's begin to its end) with its pages and the texts drawn
// on them, and prints nothing. A job per copy is what a printer queue shows;
// a PDF file holds one document whatever the program does, so only a
// printer like this one tells one job from several.
#include <QHash>
#include <QList>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QVariant>

#include <memory>

struct PrintJob {
    int pages = 1;
    QStringList texts;
};

class JobEngine : public QPaintEngine, public QPrintEngine
{
public:
    JobEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<PrintJob> jobs;

    // Painting
    bool begin(QPaintDevice *) override
    {
        jobs.append(PrintJob());
        m_active = true;
        return true;
    }
    bool end() override
    {
        m_active = false;
        return true;
    }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        jobs.last().texts.append(item.text());
    }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    QPaintEngine::Type type() const override { return QPaintEngine::User; }

    // Printing: an A4 landscape page at 1200 dots per inch.
    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override
    {
        m_properties.insert(key, value);
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        return m_properties.value(key);
    }
    bool newPage() override
    {
        ++jobs.last().pages;
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case QPaintDevice::PdmWidth: return 297 * 1200 * 10 / 254;
        case QPaintDevice::PdmHeight: return 210 * 1200 * 10 / 254;
        case QPaintDevice::PdmWidthMM: return 297;
        case QPaintDevice::PdmHeightMM: return 210;
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return 1200;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override
    {
        return m_active ? QPrinter::Active : QPrinter::Idle;
    }

private:
    QHash<int, QVariant> m_properties;
    bool m_active = false;
};

class JobPrinter : public QPrinter
{
public:
    JobPrinter() : m_engine(std::make_unique<JobEngine>())
    {
        setEngines(m_engine.get(), m_engine.get());
    }

    const QList<PrintJob> &jobs() const { return m_engine->jobs; }

private:
    std::unique_ptr<JobEngine> m_engine;
};
