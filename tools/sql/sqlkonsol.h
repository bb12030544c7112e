#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The SQL console of the embedded company database. The reference database's collation TR, its
// Turkish LIKE and its helper and user functions exist only inside the program (db/sqlite), so a
// plain SQLite shell cannot query its views; this console opens the file through the program's own
// connection and runs statements in the client's dialect (T-SQL as the client writes it, "EXEC name
// ..." for a procedure, or plain SQLite).
//
// arguments are the command-line arguments without the program's name; each positional argument
// holds one or more statements. Without one, statements are read from input, each ending with ';'
// at the end of a line (the rest runs at the end of input); with interactive, a prompt is written
// before each line and an error does not end the session. Every result set is printed as an aligned
// table. defaultDatabase is the file opened without --veritabani. Answers the exit code: 0 when
// every statement ran, 1 after a failed statement, 2 for a wrong command line or a missing file.
int sqlKonsolCalistir(const QStringList &arguments, const QString &defaultDatabase, QTextStream &input,
                      QTextStream &output, QTextStream &errors, bool interactive = false);
