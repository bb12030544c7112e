#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QPropertyAnimation;
class QTimer;

// A small alert that fades in at the bottom right of the screen, stays a while and fades out by
// itself, without taking the focus: new orders waiting for approval, card payments, notifications.
// A click on it runs its action (when it has one) and closes it. It deletes itself when it is gone;
// alerts shown while others are still there stand above them.
//
//   MasaustuUyarisi::goster(QStringLiteral("Uyari (3)"), QStringLiteral("B0001 ÖZKAN OTO"),
//                           [&] { frame.sayfayiGoster(sayfa::SatisDestek); });
class MasaustuUyarisi : public QWidget
{
    Q_OBJECT

public:
    // Fading in over 10 steps of 25 ms, shown for 3 seconds, fading out over 10 steps of 50 ms.
    static constexpr int GirisSuresi = 250;
    static constexpr int GorunmeSuresi = 3000;
    static constexpr int CikisSuresi = 500;

    enum class Durum { Giriyor, Gorunuyor, Cikiyor };

    MasaustuUyarisi(const QString &baslik, const QString &metin, std::function<void()> tiklaninca = {},
                    const QPixmap &resim = {});
    ~MasaustuUyarisi() override;

    // Makes and shows an alert (owned by itself).
    static MasaustuUyarisi *goster(const QString &baslik, const QString &metin, std::function<void()> tiklaninca = {},
                                   const QPixmap &resim = {});
    // The alerts on the screen now, oldest first.
    static QList<MasaustuUyarisi *> acikUyarilar();

    QString baslik() const;
    QString metin() const;
    Durum durum() const { return m_durum; }

    // Starts fading out now.
    void kapat();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void yerlestir();
    void cikisaBasla();

    QLabel *m_baslik;
    QLabel *m_metin;
    std::function<void()> m_tiklaninca;
    QPropertyAnimation *m_animasyon;
    QTimer *m_bekleme;
    Durum m_durum = Durum::Giriyor;
};
