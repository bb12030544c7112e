#include "finance/finanssayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "finance/carihareketsayfasi.h"
#include "finance/yaslandirmasayfasi.h"
#include "platform/sinir.h"

#include <QHideEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TFinansSayfasi::TFinansSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent)
    : QWidget(parent), m_context(context)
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
    duzen->addWidget(pgcFinans);

    sinir::baglan(pgcFinans, &QTabWidget::currentChanged, this, &TFinansSayfasi::icSayfaDegisti);
    // Whatever way the customer changes, nothing of the last one stays on the pages.
    sinir::baglan(&context, &AppContext::musteriYuklendi, this, &TFinansSayfasi::musteriDegisti);
}

void TFinansSayfasi::musteriDegisti()
{
    m_cariHareket->CariHareketTemizle();
    m_yaslandirma->temizle();
}

void TFinansSayfasi::ekranAyarlariUygula()
{
    const QSignalBlocker sessiz(pgcFinans);
    pgcFinans->setCurrentWidget(m_cariHareket);
}

void TFinansSayfasi::sayfaGosterildi()
{
    m_cariHareket->kilitAcik = 0;
    // A dealer whose rights hide the ageing button does not get the ageing here either.
    const bool yaslandirma = !m_context.cariYetkileri || m_context.cariYetkileri->yaslandirmaGorme;
    pgcFinans->setTabVisible(pgcFinans->indexOf(m_yaslandirma), yaslandirma);

    int hedef = pgcFinans->indexOf(m_cariHareket);
    if (!pgcFinans->isTabVisible(hedef)) {
        hedef = -1;
        for (int i = 0; i < pgcFinans->count() && hedef < 0; ++i) {
            if (pgcFinans->isTabVisible(i))
                hedef = i;
        }
    }
    if (hedef < 0)
        return;
    {
        const QSignalBlocker sessiz(pgcFinans);
        pgcFinans->setCurrentIndex(hedef);
    }
    if (pgcFinans->widget(hedef) == m_cariHareket)
        cariHareketGosterildi();
}

void TFinansSayfasi::icSayfaDegisti(int index)
{
    if (pgcFinans->widget(index) == m_cariHareket)
        cariHareketGosterildi();
}

void TFinansSayfasi::cariHareketGosterildi()
{
    if (m_aciliyor)
        return;
    m_aciliyor = true;
    const auto bitti = qScopeGuard([this] { m_aciliyor = false; });
    if (m_cariHareket->tabCariHareketShow())
        return;
    // No password: back to the search.
    if (AnaPencere *frame = m_context.anaPencere())
        frame->sayfayiGoster(sayfa::Arama);
}

void TFinansSayfasi::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Leaving the area locks the statement again; the whole window going to the task bar does not.
    if (!event->spontaneous())
        m_cariHareket->kilitAcik = 0;
}
