#include "sales/grafik.h"

#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/rowsetmodel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QTimer>
#include <QValueAxis>

TGridGrafigi::TGridGrafigi(Grid *grid, const QString &kategoriAlani, const QString &degerAlani, Gruplama gruplama,
                           const QString &seriAdi, QWidget *parent)
    : QChartView(parent), m_grid(grid), m_kategoriAlani(kategoriAlani), m_degerAlani(degerAlani), m_gruplama(gruplama),
      m_seriAdi(seriAdi)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumWidth(280);
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    setChart(chart);

    // Every change of the grid's rows arrives here; a burst of them is drawn once.
    RowSetModel *model = grid->model();
    const auto degisti = [this] { yenile(); };
    sinir::baglan(model, &QAbstractItemModel::modelReset, this, degisti);
    sinir::baglan(model, &QAbstractItemModel::layoutChanged, this, degisti);
    sinir::baglan(model, &QAbstractItemModel::rowsInserted, this, degisti);
    sinir::baglan(model, &QAbstractItemModel::rowsRemoved, this, degisti);
    sinir::baglan(model, &QAbstractItemModel::dataChanged, this, degisti);
    oku();
    ciz();
}

void TGridGrafigi::yenile()
{
    // The figures are read at once, so that they always match the grid; the drawing waits for
    // the burst of changes to end.
    oku();
    if (m_bekliyor)
        return;
    m_bekliyor = true;
    QTimer::singleShot(0, this, sinir::koru(this, [this] {
                           m_bekliyor = false;
                           ciz();
                       }));
}

void TGridGrafigi::oku()
{
    m_kategoriler.clear();
    m_degerler.clear();
    if (!m_grid)
        return;
    const RowSetModel &model = *m_grid->model();
    const db::RowSet &rs = model.rowSet();
    const int kategori = rs.indexOf(m_kategoriAlani);
    const int deger = rs.indexOf(m_degerAlani);
    if (m_gruplama == Gruplama::Ay) {
        m_kategoriler = format::ayAdlari();
        m_degerler = QList<double>(12, 0.0);
    }
    if (kategori < 0 || deger < 0)
        return;
    for (int satir = 0; satir < model.rowCount(); ++satir) {
        const int kayit = model.recordOfRow(satir);
        const double tutar = rs.real(kayit, deger);
        if (m_gruplama == Gruplama::Satir) {
            m_kategoriler.append(rs.text(kayit, kategori));
            m_degerler.append(tutar);
        } else if (const QDate tarih = rs.at(kayit, kategori).toDate(); tarih.isValid()) {
            m_degerler[tarih.month() - 1] += tutar;
        }
    }
}

void TGridGrafigi::ciz()
{
    QChart *c = chart();
    c->removeAllSeries();
    // Removing an axis hands it back to its owner: this chart made it.
    for (QAbstractAxis *eksen : c->axes()) {
        c->removeAxis(eksen);
        delete eksen;
    }

    // A category axis down the side starts at the bottom: the brands go in from the last row, so
    // that the grid's first row stands at the top.
    const bool yandan = m_gruplama == Gruplama::Satir;
    auto *set = new QBarSet(m_seriAdi);
    auto *kategoriEkseni = new QBarCategoryAxis;
    double enBuyuk = 0;
    double enKucuk = 0;
    for (qsizetype i = 0; i < m_degerler.size(); ++i) {
        const qsizetype j = yandan ? m_degerler.size() - 1 - i : i;
        *set << m_degerler.at(j);
        kategoriEkseni->append(m_kategoriler.at(j));
        enBuyuk = std::max(enBuyuk, m_degerler.at(j));
        enKucuk = std::min(enKucuk, m_degerler.at(j));
    }
    auto *degerEkseni = new QValueAxis;
    degerEkseni->setRange(enKucuk, enBuyuk > enKucuk ? enBuyuk * 1.05 : enKucuk + 1);
    degerEkseni->setLabelFormat(QStringLiteral("%.0f"));
    degerEkseni->applyNiceNumbers();

    // Brands read best down the side, months along the bottom.
    if (yandan) {
        auto *seri = new QHorizontalBarSeries;
        seri->append(set);
        c->addSeries(seri);
        c->addAxis(kategoriEkseni, Qt::AlignLeft);
        c->addAxis(degerEkseni, Qt::AlignBottom);
        seri->attachAxis(kategoriEkseni);
        seri->attachAxis(degerEkseni);
    } else {
        auto *seri = new QBarSeries;
        seri->append(set);
        c->addSeries(seri);
        c->addAxis(kategoriEkseni, Qt::AlignBottom);
        c->addAxis(degerEkseni, Qt::AlignLeft);
        seri->attachAxis(kategoriEkseni);
        seri->attachAxis(degerEkseni);
        kategoriEkseni->setLabelsAngle(-45);
    }
    c->setTitle(m_seriAdi);
}
