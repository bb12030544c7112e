#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;
class QToolButton;

namespace rapor {
class Rapor;
}

// The report's preview window: the pages as pictures, zoom in and out and fit, the first, previous,
// next and last page, print and save as PDF. Opened modally through RaporOnizle; the report must
// outlive it.
class TfrmRaporOnizleme : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRaporOnizleme(const rapor::Rapor &rapor, QWidget *parent = nullptr);

    int sayfa() const { return m_sayfa; }          // the page shown, 0-based
    double yakinlik() const { return m_yakinlik; } // 1.0: the paper's real size on a 96 dpi screen
    void sayfayaGit(int sayfa);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void actIlkExecute();
    void actOncekiExecute();
    void actSonrakiExecute();
    void actSonExecute();
    void actYakinlastirExecute();
    void actUzaklastirExecute();
    void actSigdirExecute();
    void actYazdirExecute();
    void actPdfKaydetExecute();
    void yakinlikAyarla(double yakinlik);
    void goster();

    const rapor::Rapor &m_rapor;
    int m_sayfa = 0;
    double m_yakinlik = 1.0;
    bool m_ilkGosterim = true;

    QScrollArea *m_scrSayfa = nullptr;
    QLabel *m_imgSayfa = nullptr;
    QLabel *m_lblSayfa = nullptr;
    QLabel *m_lblYakinlik = nullptr;
    QToolButton *m_btnIlk = nullptr;
    QToolButton *m_btnOnceki = nullptr;
    QToolButton *m_btnSonraki = nullptr;
    QToolButton *m_btnSon = nullptr;
    QToolButton *m_btnYakinlastir = nullptr;
    QToolButton *m_btnUzaklastir = nullptr;
    QToolButton *m_btnSigdir = nullptr;
    QToolButton *m_btnYazdir = nullptr;
    QToolButton *m_btnPdfKaydet = nullptr;
    QToolButton *m_btnKapat = nullptr;
};

// Shows the report in the preview window (modal, through runModal).
void RaporOnizle(const rapor::Rapor &rapor, QWidget *parent = nullptr);

// Prints the report after the print dialog "dlgYazdir" (opened through runModal); the pages chosen
// there are printed. False when the user cancelled.
bool RaporYazdir(const rapor::Rapor &rapor, QWidget *parent = nullptr);

// Asks for a file name in the save dialog "SaveDialogPdf" (opened through runModal) and writes the
// report there as PDF. False when the user cancelled; a file that can not be written raises
// rapor::RaporHatasi.
bool RaporPdfKaydet(const rapor::Rapor &rapor, QWidget *parent = nullptr);
