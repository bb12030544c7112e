#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// The message window: one picture by kind, the text and "Tamam". Created for one message and
// freed when it closes; MesajGoster opens it through the modal runner.
class TfrmUyari : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUyari(const QString &text, int kind, QWidget *parent = nullptr);

    QString mesaj() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnCopyClick();

    QLabel *m_imgOlumlu = nullptr;
    QLabel *m_imgDikkat = nullptr;
    QLabel *m_imgUyari = nullptr;
    QLabel *m_lblMesaj = nullptr;
    QString m_metin; // the whole text; the label may show it cut
    QToolButton *m_btnCopy = nullptr;
    QPushButton *m_btnTamam = nullptr;
};

// The confirmation window: a question, "Evet" (accepted) and "Hayır" (rejected, also Escape).
class TfrmSorgu : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSorgu(const QString &text, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_imgSorgu = nullptr;
    QLabel *m_lblMesaj = nullptr;
    QPushButton *m_btnEvet = nullptr;
    QPushButton *m_btnHayir = nullptr;
};

// Puts a fixed-size window in the middle of the screen the user works on.
void ortalaEkranda(QWidget &window);
