#pragma once

#include <QChartView>
#include <QList>
#include <QPointer>
#include <QStringList>

class Grid;

// A chart beside a report's grid. It draws the rows the grid shows (the same row set, in the
// grid's order, no query of its own) and follows the grid: a new result, a sort, a cleared grid.
// The grid stays the place to read exact figures and to export them.
class TGridGrafigi : public QChartView
{
    Q_OBJECT

public:
    enum class Gruplama {
        Satir, // one bar per row: the category field's text, the value field's amount (brands)
        Ay,    // the value field summed per month of the category field's date, January to December
    };

    TGridGrafigi(Grid *grid, const QString &kategoriAlani, const QString &degerAlani, Gruplama gruplama,
                 const QString &seriAdi, QWidget *parent = nullptr);

    // What the chart draws now, bar by bar.
    const QStringList &kategoriler() const { return m_kategoriler; }
    const QList<double> &degerler() const { return m_degerler; }

private:
    void yenile();
    void oku();
    void ciz();

    QPointer<Grid> m_grid;
    QString m_kategoriAlani;
    QString m_degerAlani;
    Gruplama m_gruplama;
    QString m_seriAdi;
    QStringList m_kategoriler;
    QList<double> m_degerler;
    bool m_bekliyor = false;
};
