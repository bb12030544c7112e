#pragma once

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace testsupport {

// A stand-in for the main window frame that records what the code under test asked of it, for
// tests that run a window or a service without the real frame. Install it with kur(context): it
// becomes the context's frame and hears the context's signals as the frame does (a loaded customer
// is recorded as "musteriYuklendi", a lost connection as "programiKapat").
class AnaPencereKaydi final : public AnaPencere
{
public:
    AnaPencereKaydi() = default;
    explicit AnaPencereKaydi(AppContext &context) { kur(context); }
    ~AnaPencereKaydi() override
    {
        if (m_context && m_context->anaPencere() == this)
            m_context->setAnaPencere(nullptr);
    }

    void kur(AppContext &context)
    {
        m_context = &context;
        context.setAnaPencere(this);
        m_dinleyici = std::make_unique<QObject>();
        QObject::connect(&context, &AppContext::musteriYuklendi, m_dinleyici.get(), [this] { musteriYuklendi(); });
        QObject::connect(&context, &AppContext::baglantiKoptu, m_dinleyici.get(), [this] { programiKapat(); });
    }

    // Made on first use, so that tests without a QApplication can use the recorder.
    QWidget *pencere() override
    {
        if (!m_pencere)
            m_pencere = std::make_unique<QWidget>();
        return m_pencere.get();
    }
    void sayfaGoster(const QString &sayfaAdi) override
    {
        m_sayfa = sayfaAdi;
        cagrilar << QStringLiteral("sayfaGoster:") + sayfaAdi;
    }
    QString gosterilenSayfa() const override { return m_sayfa; }
    void beklemeGoster() override
    {
        beklemeAcik = true;
        cagrilar << QStringLiteral("beklemeGoster");
    }
    void beklemeGizle() override
    {
        beklemeAcik = false;
        cagrilar << QStringLiteral("beklemeGizle");
    }
    int aktifSureDakika() const override { return 0; }
    void musteriYuklendi() override { cagrilar << QStringLiteral("musteriYuklendi"); }
    void programiKapat() override { cagrilar << QStringLiteral("programiKapat"); }

    QStringList cagrilar;     // every call, in order
    bool beklemeAcik = false; // the wait window is showing

private:
    AppContext *m_context = nullptr;
    std::unique_ptr<QObject> m_dinleyici;
    std::unique_ptr<QWidget> m_pencere;
    QString m_sayfa = QStringLiteral("tabArama");
};

} // namespace testsupport
