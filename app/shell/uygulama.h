#pragma once

#include <QApplication>
#include <exception>

namespace shell {

// The application object. Every handler runs inside the handler boundary (platform/sinir.h), so no
// error should reach Qt's frames; notify() stays only as the last net and hands whatever arrives
// there to the same boundary instead of letting it end the program.
class Uygulama : public QApplication
{
    Q_OBJECT
public:
    Uygulama(int &argc, char **argv);
    ~Uygulama() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

// The class name of an error, readable ("db::Error", "std::runtime_error").
QString hataSinifAdi(const std::exception &hata);

} // namespace shell
