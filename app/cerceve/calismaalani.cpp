/*
 * Builds a work-area page around its own QTabWidget and passes the frame's calls on, in tab order,
 * to every inner page that is a CalismaSayfasi. Inner pages are told they are shown only while the
 * area itself shows. A tab change checks alanGoruluyor first, and the area's own sayfaGosterildi
 * forwards to the current tab. Inserting a page and choosing the start-up page both block the tab
 * widget's signals, so neither of them notifies a page.
 */
#include "app/cerceve/calismaalani.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "platform/sinir.h"

#include <QTabWidget>
#include <QVBoxLayout>

TCalismaAlani::TCalismaAlani(AppContext &context, const SayfaAdi &ad, const QString &sekmeAdi, const QString &ilkSayfa,
                             QWidget *parent)
    : QWidget(parent), m_context(context), m_ad(ad), m_ilkSayfa(ilkSayfa)
{
    setObjectName(ad.metin);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    m_sekmeler = new QTabWidget(this);
    m_sekmeler->setObjectName(sekmeAdi);
    duzen->addWidget(m_sekmeler);
    // The index is the new current tab. A change made while the area is hidden is not reported,
    // and that page is told later, through sayfaGosterildi.
    sinir::baglan(m_sekmeler, &QTabWidget::currentChanged, this, [this](int index) {
        if (alanGoruluyor())
            icSayfayaBildir(index);
    });
}

void TCalismaAlani::sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa)
{
    if (!sayfa)
        return;
    sayfa->setObjectName(ad);
    // For example, with order {a, b, c} and tabs a, c, adding b stops at c (index 2 > 1) and
    // inserts at 1. A name outside the order keeps yer at count, so the page goes last.
    const qsizetype sira = m_sira.indexOf(ad);
    int yer = m_sekmeler->count();
    if (sira >= 0) {
        // before the first page that comes after it in the order, or that the order does not name
        for (int i = 0; i < m_sekmeler->count(); ++i) {
            const qsizetype diger = m_sira.indexOf(m_sekmeler->widget(i)->objectName());
            if (diger < 0 || diger > sira) {
                yer = i;
                break;
            }
        }
    }
    // Inserting into an empty tab widget makes the page current and emits currentChanged. Blocking
    // the signals keeps that from notifying the page.
    const QSignalBlocker sessiz(m_sekmeler);
    m_sekmeler->insertTab(yer, sayfa, baslik);
}

void TCalismaAlani::icSayfaGoster(const QString &ad)
{
    // findChild searches all descendants, so the indexOf check limits the match to pages that are
    // tabs of this area. An unknown name changes nothing.
    if (QWidget *sayfa = m_sekmeler->findChild<QWidget *>(ad); sayfa && m_sekmeler->indexOf(sayfa) >= 0)
        m_sekmeler->setCurrentWidget(sayfa);
}

QString TCalismaAlani::gosterilenIcSayfa() const
{
    const QWidget *sayfa = m_sekmeler->currentWidget();
    return sayfa ? sayfa->objectName() : QString();
}

bool TCalismaAlani::alanGoruluyor() const
{
    const AnaPencere *cerceve = m_context.anaPencere();
    // Without a frame, the widget's own visibility decides.
    return cerceve ? cerceve->gosteriliyor(m_ad) : isVisible();
}

bool TCalismaAlani::goruluyor(const QString &icSayfa) const
{
    return alanGoruluyor() && gosterilenIcSayfa() == icSayfa;
}

void TCalismaAlani::icSayfayaBildir(int index)
{
    // Pages that are not a CalismaSayfasi are skipped.
    if (auto *sayfa = dynamic_cast<CalismaSayfasi *>(m_sekmeler->widget(index)))
        sayfa->sayfaGosterildi();
}

template <class F> void TCalismaAlani::hepsine(F &&cagri)
{
    for (int i = 0; i < m_sekmeler->count(); ++i) {
        if (auto *sayfa = dynamic_cast<CalismaSayfasi *>(m_sekmeler->widget(i)))
            cagri(*sayfa);
    }
}

void TCalismaAlani::sayfaGosterildi()
{
    // The frame calls this when it shows the area. The current inner page is told then, because a
    // tab change made while the area was hidden did not tell it.
    icSayfayaBildir(m_sekmeler->currentIndex());
}

void TCalismaAlani::ayarlarUygula(const AnaPencereAyarlari &ayarlar)
{
    hepsine([&ayarlar](CalismaSayfasi &s) { s.ayarlarUygula(ayarlar); });
}

void TCalismaAlani::ekranAyarlariUygula()
{
    // The inner page the area opens on after login; it is not told it is shown until the area is.
    const QSignalBlocker sessiz(m_sekmeler);
    // An empty ilkSayfa picks the first tab. A name that matches no tab leaves the current tab as
    // it was.
    if (m_ilkSayfa.isEmpty())
        m_sekmeler->setCurrentIndex(0);
    else
        icSayfaGoster(m_ilkSayfa);
    // The pages' own screen settings run after the start-up tab is chosen, still with signals
    // blocked.
    hepsine([](CalismaSayfasi &s) { s.ekranAyarlariUygula(); });
}

void TCalismaAlani::girisSonrasiYukle()
{
    hepsine([](CalismaSayfasi &s) { s.girisSonrasiYukle(); });
}

void TCalismaAlani::firmaEkranUyarla()
{
    hepsine([](CalismaSayfasi &s) { s.firmaEkranUyarla(); });
}

void TCalismaAlani::baslangicBitti()
{
    hepsine([](CalismaSayfasi &s) { s.baslangicBitti(); });
}
