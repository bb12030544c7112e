/*
 * Runs the SQL console on the standard streams against the client's reference database, prompting
 * and surviving errors only when standard input is a terminal.
 */
#include "companydb/referencedb.h"
#include "tools/sql/sqlkonsol.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream input(stdin);
    QTextStream output(stdout);
    QTextStream errors(stderr);
    return sqlKonsolCalistir(QCoreApplication::arguments().mid(1), companydb::clientReferencePath(), input, output,
                             errors, isatty(STDIN_FILENO) != 0);
}
