/*
 * Builds the card-payment report page: two date boxes and a Getir button above a read-only grid
 * whose columns map the procedure's result fields, with a summed footer under TUTAR. Clicking
 * Getir runs SqlSanalPOSOdeme on the company connection with the user's representative code and
 * both dates, then replaces the grid's rows with the result. Both dates start at
 * db::Clock::today() and ekranAyarlariUygula sets them back to that day.
 */
#include "finance/posraporu.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "db/clock.h"
#include "db/query.h"
#include "db/rowset.h"
#include "finance/ortak.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *tarihKutusu(QWidget *sayfa, const char *ad)
{
    // Starts on db::Clock's day rather than the system date, the same day ekranAyarlariUygula
    // resets the boxes to.
    auto *kutu = new QDateEdit(db::Clock::today(), sayfa);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

} // namespace

TSanalPosRaporuSayfasi::TSanalPosRaporuSayfasi(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("tabPlsSanalPos"));
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    dtPlsSanalPosBas = tarihKutusu(this, "dtPlsSanalPosBas");
    dtPlsSanalPosBit = tarihKutusu(this, "dtPlsSanalPosBit");
    btnPlsSanalPos = new QPushButton(QStringLiteral("Getir"), this);
    btnPlsSanalPos->setObjectName(QStringLiteral("btnPlsSanalPos"));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(dtPlsSanalPosBas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(dtPlsSanalPosBit);
    ust->addWidget(btnPlsSanalPos);
    ust->addStretch(1);
    ana->addLayout(ust);

    grdPlsSanalPos = new Grid(this);
    grdPlsSanalPos->setObjectName(QStringLiteral("grdPlsSanalPos"));
    grdPlsSanalPos->tableView()->setObjectName(QStringLiteral("grdPlsSanalPosView"));
    // With no edit triggers the grid is read-only; the report only shows rows.
    grdPlsSanalPos->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlsSanalPos->setRowHeight(22);
    grdPlsSanalPos->setHeaderHeight(35);
    // Each column's name is the view's name plus a suffix, so "Tutar" gives
    // grdPlsSanalPosViewTutar. The second text is the result field the column reads, and each
    // header is centred.
    const auto s = [](const char *ad, const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdPlsSanalPosView") + QLatin1String(ad), QLatin1String(alan), baslik,
                          genislik)
            .centredHeader();
    };
    grdPlsSanalPos->setColumns({
        s("CariKod", "cari_kod", QStringLiteral("Cari Kod"), 100),
        s("CariIsim", "cari_isim", QStringLiteral("Cari İsim"), 300),
        s("Plasiyer", "PLASIYER_KODU", QStringLiteral("Plasiyer"), 100),
        s("Tarih", "ISLEMTARIHI", QStringLiteral("Tarih"), 140).format(format::TarihSaatFormati),
        s("Banka", "BANKAADI", QStringLiteral("Banka"), 120),
        s("Taksit", "TAKSITSAYISI", QStringLiteral("Taksit"), 40),
        s("KartSahibi", "KARTUZERINDEKIISIM", QStringLiteral("Kart Sahibi"), 100),
        s("3D", "IS3D", QStringLiteral("3D"), 40),
        s("Tutar", "TUTAR", QStringLiteral("Tutar"), 80)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
    });
    // The footer sums the TUTAR field over the rows shown and is captioned Toplam.
    grdPlsSanalPos->addFooter(
        {QStringLiteral("TUTAR"), GridFooterItem::Kind::Sum, format::ToplamFormati, QStringLiteral("Toplam")});
    ana->addWidget(grdPlsSanalPos, 1);
    sinir::baglan(btnPlsSanalPos, &QPushButton::clicked, this, &TSanalPosRaporuSayfasi::btnPlsSanalPosClick);
}

void TSanalPosRaporuSayfasi::ekranAyarlariUygula()
{
    dtPlsSanalPosBas->setDate(db::Clock::today());
    dtPlsSanalPosBit->setDate(db::Clock::today());
}

void TSanalPosRaporuSayfasi::btnPlsSanalPosClick()
{
    // Without an open session nothing is queried, and the grid keeps whatever rows it had.
    if (!m_context.OturumAcik)
        return;
    db::Query q(m_context.dataModul().dbSirket(), SqlSanalPOSOdeme);
    // A user whose CariPlasiyerKodu is empty sends NULL as PLASIYERKODU. The two dates go as
    // picked, so a start after the end reaches the procedure unchanged.
    q.bind(QStringLiteral("PLASIYERKODU"), finans::plasiyerKoduDegeri(m_context), db::Type::Text)
        .bindDate(QStringLiteral("BASLAMA"), dtPlsSanalPosBas->date())
        .bindDate(QStringLiteral("BITIS"), dtPlsSanalPosBit->date());
    // Each click builds a new row set from the query and hands it to the grid, replacing the
    // previous rows as a whole.
    grdPlsSanalPos->setRowSet(std::make_shared<const db::RowSet>(q.open()));
}
