/*
 * Hosts the representative area as one tab widget that fills the page with no margins. Inner pages
 * are added as tabs under an object name, and each frame call is forwarded to every tab that is
 * also a CalismaSayfasi; other tabs are passed over. The opening page name is only stored by
 * acilisSayfasi and takes effect when ekranAyarlariUygula runs, after the inner pages have had
 * that call themselves.
 */
#include "finance/plasiyersayfasi.h"

#include <QTabWidget>
#include <QVBoxLayout>

TPlasiyerSayfasi::TPlasiyerSayfasi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabPlasiyer"));
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    pgcPlasiyer = new QTabWidget(this);
    pgcPlasiyer->setObjectName(QStringLiteral("pgcPlasiyer"));
    duzen->addWidget(pgcPlasiyer);
}

void TPlasiyerSayfasi::sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa)
{
    // A null page adds no tab and is given no name.
    if (!sayfa)
        return;
    sayfa->setObjectName(ad);
    pgcPlasiyer->addTab(sayfa, baslik);
}

void TPlasiyerSayfasi::herSayfaya(const std::function<void(CalismaSayfasi &)> &cagri)
{
    for (int i = 0; i < pgcPlasiyer->count(); ++i) {
        // The dynamic_cast lets plain widgets sit among the tabs; they get none of the forwarded
        // calls.
        if (auto *sayfa = dynamic_cast<CalismaSayfasi *>(pgcPlasiyer->widget(i)))
            cagri(*sayfa);
    }
}

void TPlasiyerSayfasi::sayfaGosterildi()
{
    // Only the tab on show is told, not the hidden ones.
    if (auto *sayfa = dynamic_cast<CalismaSayfasi *>(pgcPlasiyer->currentWidget()))
        sayfa->sayfaGosterildi();
}

void TPlasiyerSayfasi::ayarlarUygula(const AnaPencereAyarlari &ayarlar)
{
    herSayfaya([&ayarlar](CalismaSayfasi &s) { s.ayarlarUygula(ayarlar); });
}

void TPlasiyerSayfasi::ekranAyarlariUygula()
{
    herSayfaya([](CalismaSayfasi &s) { s.ekranAyarlariUygula(); });
    // findChild searches recursively, so the indexOf check keeps only a direct tab. An empty,
    // unknown or nested name falls back to the first tab, if there is one.
    QWidget *acilis = m_acilis.isEmpty() ? nullptr : pgcPlasiyer->findChild<QWidget *>(m_acilis);
    if (acilis && pgcPlasiyer->indexOf(acilis) >= 0)
        pgcPlasiyer->setCurrentWidget(acilis);
    else if (pgcPlasiyer->count() > 0)
        pgcPlasiyer->setCurrentIndex(0);
}

void TPlasiyerSayfasi::girisSonrasiYukle()
{
    herSayfaya([](CalismaSayfasi &s) { s.girisSonrasiYukle(); });
}

void TPlasiyerSayfasi::firmaEkranUyarla()
{
    herSayfaya([](CalismaSayfasi &s) { s.firmaEkranUyarla(); });
}

void TPlasiyerSayfasi::baslangicBitti()
{
    herSayfaya([](CalismaSayfasi &s) { s.baslangicBitti(); });
}
