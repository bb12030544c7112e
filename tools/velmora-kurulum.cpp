#include "tools/kurulum/kurulum.h"
#include "widgets/messages.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The settings code reports an unreadable file through the message seam; here it goes to the
// error stream instead of a window.
class ConsolePresenter final : public MessagePresenter
{
public:
    explicit ConsolePresenter(QTextStream &errors) : m_errors(errors) {}
    void showMessage(const QString &text, int) override { m_errors << text << Qt::endl; }
    bool ask(const QString &text) override
    {
        m_errors << text << Qt::endl;
        return false;
    }
    void showSystemError(const QString &title, const QString &text) override
    {
        m_errors << title << QStringLiteral(": ") << text << Qt::endl;
    }

private:
    QTextStream &m_errors;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-kurulum"));
    QTextStream input(stdin);
    QTextStream output(stdout);
    QTextStream errors(stderr);
    ConsolePresenter presenter(errors);
    setMessagePresenter(&presenter);
    // The tool is installed beside the client: its folder is the client's folder.
    const int code = kurulumCalistir(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(),
                                     input, output, errors);
    setMessagePresenter(nullptr);
    return code;
}
