/*
 * Builds the finance area as a tab control of seven pages, four of which share one
 * TFinansListeleri owned here. Every tab change goes through icSayfaDegisti: it runs the statement
 * page's show check and reloads the BA/BS and bank lists. A customer change clears the statement,
 * ageing, papers, BA/BS and points pages. Opening the area resets the unlock mark and applies the
 * ageing right. It then selects a page with signals blocked and calls icSayfaDegisti itself, so
 * that page's show work runs once.
 */
#include "finance/finanssayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "finance/carihareketsayfasi.h"
#include "finance/finanslisteleri.h"
#include "finance/yaslandirmasayfasi.h"
#include "platform/sinir.h"
#include "widgets/grid.h"

#include <QHideEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TFinansSayfasi::TFinansSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent)
    : QWidget(parent), m_context(context),
      m_listeler(std::make_unique<TFinansListeleri>(context.dataModul().dbSirket()))
{
    setObjectName(QStringLiteral("tabFinans"));
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    pgcFinans = new QTabWidget(this);
    pgcFinans->setObjectName(QStringLiteral("pgcFinans"));
    m_cariHareket = new TCariHareketSayfasi(context, raporlar, pgcFinans);
    m_yaslandirma = new TYaslandirmaSayfasi(context, raporlar, pgcFinans);
    pgcFinans->addTab(m_cariHareket, QStringLiteral("Cari Hareket"));
    pgcFinans->addTab(m_yaslandirma, QStringLiteral("Yaşlandırma Hesaplama"));
    m_evrak = new TEvrakListesiSayfasi(context, *m_listeler, pgcFinans);
    m_babs = new TBABSSayfasi(context, *m_listeler, pgcFinans);
    m_banka = new TBankaHesaplariSayfasi(*m_listeler, pgcFinans);
    m_puan = new TPuanSayfasi(context, *m_listeler, pgcFinans);
    pgcFinans->addTab(m_evrak, QStringLiteral("Beklemedeki Evrak Listesi"));
    pgcFinans->addTab(m_babs, QStringLiteral("BA / BS"));
    pgcFinans->addTab(m_banka, QStringLiteral("Banka Hesapları"));
    pgcFinans->addTab(m_puan, QStringLiteral("Kazanılan Puanlar"));
    // The points tab starts hidden; only ekranAyarlariUygula can show it, and only with
    // PuanUygulamasi set.
    pgcFinans->setTabVisible(pgcFinans->indexOf(m_puan), false);
    duzen->addWidget(pgcFinans);

    sinir::baglan(pgcFinans, &QTabWidget::currentChanged, this, &TFinansSayfasi::icSayfaDegisti);
    // Whatever way the customer changes, nothing of the last one stays on the pages.
    sinir::baglan(&context, &AppContext::musteriYuklendi, this, &TFinansSayfasi::musteriDegisti);
}

TFinansSayfasi::~TFinansSayfasi() = default;

void TFinansSayfasi::musteriDegisti()
{
    m_cariHareket->CariHareketTemizle();
    m_yaslandirma->temizle();
    // The bank grid is not cleared here: its list, ap_BankaBilgileri, takes no customer code.
    m_evrak->grdEvrak->clear();
    m_babs->grdBABS->clear();
    m_puan->grdPuan->clear();
}

void TFinansSayfasi::ekranAyarlariUygula()
{
    // Blocked so that switching back to the statement tab does not start its password check from a
    // settings change.
    const QSignalBlocker sessiz(pgcFinans);
    pgcFinans->setCurrentWidget(m_cariHareket);
    pgcFinans->setTabVisible(pgcFinans->indexOf(m_puan), m_context.properties().PuanUygulamasi);
}

void TFinansSayfasi::sayfaGosterildi()
{
    m_cariHareket->kilitAcik = 0;
    // A dealer whose rights hide the ageing button does not get the ageing here either.
    const bool yaslandirma = !m_context.cariYetkileri || m_context.cariYetkileri->yaslandirmaGorme;
    pgcFinans->setTabVisible(pgcFinans->indexOf(m_yaslandirma), yaslandirma);

    // Without the right to see the movements the area opens on the bank accounts.
    int hedef = pgcFinans->indexOf(m_cariHareket);
    if (!pgcFinans->isTabVisible(hedef))
        hedef = pgcFinans->indexOf(m_banka);
    {
        // Blocked because setCurrentIndex emits nothing when hedef is already current; the direct
        // call below covers both cases exactly once.
        const QSignalBlocker sessiz(pgcFinans);
        pgcFinans->setCurrentIndex(hedef);
    }
    icSayfaDegisti(hedef);
}

void TFinansSayfasi::icSayfaDegisti(int index)
{
    // Papers, points and ageing do nothing on show; papers and points wait for their own buttons.
    QWidget *sayfa = pgcFinans->widget(index);
    if (sayfa == m_cariHareket)
        cariHareketGosterildi();
    else if (sayfa == m_babs)
        m_babs->tabBABSShow();
    else if (sayfa == m_banka)
        m_banka->tabBankaShow();
}

void TFinansSayfasi::cariHareketGosterildi()
{
    // A nested call made while tabCariHareketShow is still running returns at once; the scope
    // guard clears the flag on every exit.
    if (m_aciliyor)
        return;
    m_aciliyor = true;
    const auto bitti = qScopeGuard([this] { m_aciliyor = false; });
    // True keeps the statement page; false sends the user to the search page when a main window
    // exists.
    if (m_cariHareket->tabCariHareketShow())
        return;
    // No password: back to the search.
    if (AnaPencere *frame = m_context.anaPencere())
        frame->sayfayiGoster(sayfa::Arama);
}

void TFinansSayfasi::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, such as minimising; a hide made by the
    // program, such as switching areas, is not spontaneous.
    QWidget::hideEvent(event);
    // Leaving the area locks the statement again; the whole window going to the task bar does not.
    if (!event->spontaneous())
        m_cariHareket->kilitAcik = 0;
}
