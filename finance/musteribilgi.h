#pragma once

#include <QDialog>

class QTextEdit;
class TProgramUser;

// "Müşteri Bilgileri": the current customer's name, address, province and district, and telephone
// from the logged-in user record, read-only. No query is run.
class TfrmMusteriBilgi : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent = nullptr);

    // The province and district as the window shows them: CariIl + " / " + CariIlce.
    static QString ilIlce(const TProgramUser &user);

private:
    QTextEdit *satirEkle(class QGridLayout *izgara, int satir, const QString &baslik, const QString &ad,
                         const QString &metin);
};
