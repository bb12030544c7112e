#pragma once

#include <QString>

// The program's version as four numbers joined by points ("1.0.0.1"). The version is compiled
// in; the path argument is kept for callers that ask about a program file: our own file gives
// the compiled-in version, any other file (which carries no version information) an empty text.
QString VersiyonBilgisi(const QString &programPath = {});
