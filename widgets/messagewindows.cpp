/*
 * Builds the program's two fixed-size modal tool windows: TfrmUyari, a message with a picture for
 * its kind, a copy button and Tamam, and TfrmSorgu, a question with Evet and Hayır. The local
 * helpers render SVG pictures from the resources, make the bold, centered plain-text message
 * label, cut a text to what that label can show, and set the shared window flags and size.
 * ortalaEkranda centers a window on the active window's screen, or on the primary screen, and each
 * window calls it both when built and when shown.
 */
#include "widgets/messagewindows.h"

#include "platform/sinir.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>

namespace {

// The pictures are drawn as SVG and rendered at the screen's pixel ratio so they stay sharp.
QPixmap resim(const QString &name, int size, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/messages/") + name + QStringLiteral(".svg"));
    // Example: a 64-pixel picture at ratio 1.5 is rendered on 96 device pixels and drawn as 64
    // logical pixels; an unreadable SVG leaves the pixmap transparent.
    const int side = qRound(size * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QLabel *resimEtiketi(QWidget *parent, const QString &objectName, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(16, 0, 64, 64);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(resim(picture, 64, parent->devicePixelRatioF()));
    return label;
}

QLabel *mesajEtiketi(QWidget *parent, const QString &text, int pixelSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMesaj"));
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Plain text, so markup characters in a message are shown as they stand.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(text);
    return label;
}

// The part of a text that fits a word-wrapped label of that size, with an ellipsis when cut (a
// window of fixed size cannot grow for a stack trace or a long server message).
QString sigdir(const QString &text, const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    const QSize alan = label.size();
    const auto sigar = [&](const QString &t) {
        // Lays the text out word-wrapped in the label's width with a practically unlimited height,
        // then compares the height it needs with the label's height.
        return metrics.boundingRect(QRect(0, 0, alan.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignCenter, t)
                   .height() <= alan.height();
    };
    if (sigar(text))
        return text;
    const QString ucNokta = QStringLiteral("…");
    // Binary search for the longest prefix that still fits with the ellipsis; az always holds a
    // length known to fit (or 0), and cok holds the largest length not yet ruled out.
    qsizetype az = 0, cok = text.size();
    while (az < cok) {
        // Rounding up keeps the range shrinking when az and cok are one apart. Example: for 1000
        // characters the first try is 500; a fit moves az to 500, and a miss moves cok to 499.
        const qsizetype orta = (az + cok + 1) / 2;
        if (sigar(text.left(orta) + ucNokta))
            az = orta;
        else
            cok = orta - 1;
    }
    // Trimming drops any space left before the ellipsis at the cut.
    return text.left(az).trimmed() + ucNokta;
}

void aracPenceresi(QDialog &dialog, int width, int height)
{
    dialog.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint);
    dialog.setFixedSize(width, height);
    dialog.setModal(true);
}

} // namespace

void ortalaEkranda(QWidget &window)
{
    QScreen *screen = nullptr;
    if (QWidget *active = QApplication::activeWindow())
        screen = active->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Once shown the frame is known; before that the window's own size stands in for it.
    const QSize size = window.isVisible() ? window.frameGeometry().size() : window.size();
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

TfrmUyari::TfrmUyari(const QString &text, int kind, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmUyari"));
    setWindowTitle(QString());
    aracPenceresi(*this, 360, 257);

    m_imgOlumlu = resimEtiketi(this, QStringLiteral("imgOlumlu"), QStringLiteral("olumlu"));
    m_imgDikkat = resimEtiketi(this, QStringLiteral("imgDikkat"), QStringLiteral("dikkat"));
    m_imgUyari = resimEtiketi(this, QStringLiteral("imgUyari"), QStringLiteral("uyari"));
    // All three pictures are made and hidden; the kind shows one of them, and any other kind
    // leaves none shown.
    for (QLabel *picture : {m_imgOlumlu, m_imgDikkat, m_imgUyari}) {
        picture->move(16, 80);
        picture->hide();
    }
    switch (kind) {
    case MesajOlumlu:
        m_imgOlumlu->show();
        break;
    case MesajDikkat:
        m_imgDikkat->show();
        break;
    case MesajUyari:
        m_imgUyari->show();
        break;
    default:
        break;
    }

    m_metin = text;
    m_lblMesaj = mesajEtiketi(this, text, 13);
    m_lblMesaj->setGeometry(92, 28, 252, 170);
    // The label's geometry is set first because sigdir measures against its size; m_metin keeps
    // the uncut text for mesaj() and the copy button.
    m_lblMesaj->setText(sigdir(text, *m_lblMesaj));

    m_btnCopy = new QToolButton(this);
    m_btnCopy->setObjectName(QStringLiteral("btnCopy"));
    m_btnCopy->setGeometry(332, 4, 24, 24);
    m_btnCopy->setAutoRaise(true);
    m_btnCopy->setFocusPolicy(Qt::NoFocus);
    m_btnCopy->setToolTip(QStringLiteral("Mesajı kopyala"));
    m_btnCopy->setIcon(QIcon(resim(QStringLiteral("kopyala"), 16, devicePixelRatioF())));
    sinir::baglan(m_btnCopy, &QToolButton::clicked, this, &TfrmUyari::btnCopyClick);

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setGeometry(130, 212, 100, 30);
    m_btnTamam->setDefault(true);
    m_btnTamam->setAutoDefault(true);
    m_btnTamam->setFocus();
    sinir::baglan(m_btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    ortalaEkranda(*this);
}

void TfrmUyari::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centers again once shown, when the real frame size is known.
    ortalaEkranda(*this);
}

QString TfrmUyari::mesaj() const
{
    return m_metin;
}

void TfrmUyari::btnCopyClick()
{
    // The whole text, also when the window shows only its beginning.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_metin);
}

TfrmSorgu::TfrmSorgu(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    aracPenceresi(*this, 326, 220);

    m_imgSorgu = resimEtiketi(this, QStringLiteral("imgSorgu"), QStringLiteral("sorgu"));
    m_imgSorgu->move(14, 60);

    // Unlike in TfrmUyari, the question is not cut to fit its label.
    m_lblMesaj = mesajEtiketi(this, text, 15);
    m_lblMesaj->setGeometry(88, 12, 226, 150);

    m_btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    m_btnEvet->setGeometry(66, 174, 90, 30);
    m_btnEvet->setDefault(true);
    m_btnEvet->setAutoDefault(true);
    sinir::baglan(m_btnEvet, &QPushButton::clicked, this, &QDialog::accept);

    // QDialog already answers Escape with reject(), so "Hayır" is the cancel button.
    m_btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    m_btnHayir->setGeometry(170, 174, 90, 30);
    // Not auto-default, so Enter keeps going to Evet.
    m_btnHayir->setAutoDefault(false);
    sinir::baglan(m_btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    m_btnEvet->setFocus();
    ortalaEkranda(*this);
}

void TfrmSorgu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ortalaEkranda(*this);
}
