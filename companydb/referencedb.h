#pragma once

#include <QString>

namespace companydb {

// Version of the schema this program builds, kept in the file as PRAGMA user_version. A later
// program that adds tables or views raises it and brings older files up with its migrations.
constexpr int SchemaVersion = 13;

struct CreateOptions
{
    int productCount = 5000; // the demo catalogue has 5,000; the generator builds up to 1,000,000
    quint32 seed = 20240917; // the same seed gives the same data
    bool pictures = true;    // product pictures (about a third of the products point at one)
    // No product in goods receipt ("3MAL"; those of the demo are on order instead): a stock state no
    // product has, for the benchmarks' searches. Recorded in sys_bilgi as bos_stok_durumu.
    bool goodsReceiptUnused = false;
};

// Where the embedded reference company database lives when no installation names another one.
QString defaultReferencePath();
// The same place as the client sees it from any program: the tools that work on the client's
// database (the installation tool, the SQL console) have names of their own, so they cannot ask
// Qt for the client's application folder.
QString clientReferencePath();

// Builds a fresh reference database at path, replacing any file there: schema, views, search index,
// stored procedures and functions, and the demo company's data. The file appears only when it is
// complete. Throws db::Error.
void createReferenceDatabase(const QString &path, const CreateOptions &options = {});

// Makes sure a reference database is at path: creates it when the file is missing (answers true),
// otherwise brings an older schema up to date and installs the program's procedures and functions
// when the file holds another set. Throws db::Error for a file that is not a reference database.
bool ensureReferenceDatabase(const QString &path);

// Puts a fresh default reference database at path. The first call of a process builds one into a
// temporary template; every call copies it, which is what tests do for each fresh database.
void copyFreshReferenceDatabase(const QString &path);

// The schema version of the file, 0 when it is not a reference database.
int schemaVersion(const QString &path);

} // namespace companydb
