// Scalar functions stored in sys_functions, registered on a handle under their names.

#include "db/error.h"
#include "db/sqlite/extensions.h"
#include "db/sqlite/routines.h"

#include <sqlite3.h>

namespace db::sqlite {

namespace {

// Once registered, SQLite owns this object. installUserFunctions releases it as the function's
// user data, and destroyUserFunction deletes it when the function is replaced or the handle
// closes.
struct UserFunction
{
    QString name;
    QList<RoutineParam> params;
    // The body as UTF-8, prefixed with SELECT unless it already starts with SELECT or WITH. It is
    // prepared anew on each call.
    QByteArray sql;
    QString definitionError; // set when the declaration could not be read
};

// Sets the call's error message. Any code other than SQLITE_ERROR is set as well, so a step
// failure such as SQLITE_BUSY reaches the caller with its own code.
void fail(sqlite3_context *ctx, const QString &message, int code = SQLITE_ERROR)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
    if (code != SQLITE_ERROR)
        sqlite3_result_error_code(ctx, code);
}

// Prepares the stored body on the same handle as the calling statement. Each named parameter of
// the body is bound to the argument at the position of the declared parameter with that name. The
// result is the first column of the first row, or NULL when the body yields no row.
void callUserFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    const auto *f = static_cast<const UserFunction *>(sqlite3_user_data(ctx));
    // A function whose declaration could not be parsed is still registered, with no parameters and
    // so arity 0. Calling it reports the parse error rather than "no such function".
    if (!f->definitionError.isEmpty()) {
        fail(ctx, f->definitionError);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, f->sql.constData(), int(f->sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        fail(ctx, QStringLiteral("%1: %2").arg(f->name, QString::fromUtf8(sqlite3_errmsg(db))));
        sqlite3_finalize(stmt);
        return;
    }
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int k = 1; k <= count; ++k) {
        const char *raw = sqlite3_bind_parameter_name(stmt, k);
        // SQLite gives parameter names with their prefix character (':', '@' or '$'), which is
        // dropped here before comparing.
        const QString name = raw ? QString::fromUtf8(raw + 1) : QString();
        int index = -1;
        // The match ignores case, and for duplicate declared names the last one wins. Only
        // positions below argc are searched. For example, @b in the body with declared params (a,
        // b) binds argv[1].
        for (int p = 0; p < f->params.size() && p < argc; ++p)
            if (f->params.at(p).name.compare(name, Qt::CaseInsensitive) == 0)
                index = p;
        if (index < 0) {
            fail(ctx, QStringLiteral("%1: tanımsız parametre @%2").arg(f->name, name));
            sqlite3_finalize(stmt);
            return;
        }
        sqlite3_bind_value(stmt, k, argv[index]);
    }
    // Only one step is taken, so extra rows are ignored. The result value is copied by
    // sqlite3_result_value before the statement is finalized.
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        fail(ctx, QString::fromUtf8(sqlite3_errmsg(db)), rc);
    sqlite3_finalize(stmt);
}

void destroyUserFunction(void *p)
{
    delete static_cast<UserFunction *>(p);
}

// Looks at the first significant token of the body as nextSignificant finds it from the start. An
// empty body gives false, so its SQL becomes "SELECT " alone.
bool startsWithQuery(const QString &body)
{
    const Tokens tokens = tokenize(body);
    const qsizetype f = nextSignificant(tokens, -1);
    return f >= 0 && (tokens.at(f).isWord(QLatin1String("select")) || tokens.at(f).isWord(QLatin1String("with")));
}

} // namespace

// Registers one scalar function per row of sys_functions, with the declared parameter count as its
// arity. For example, body "@a * 2" with one declared parameter a becomes "SELECT @a * 2" with
// arity 1.
void installUserFunctions(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, params, body FROM sys_functions", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt); // no such table: a database without functions
        return;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto f = std::make_unique<UserFunction>();
        f->name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        const QString declaration = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
        const QString body = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2)));
        try {
            f->params = parseRoutineParams(f->name, declaration);
        } catch (const Error &e) {
            f->definitionError = e.message();
        }
        f->sql = (startsWithQuery(body) ? body : QStringLiteral("SELECT ") + body).toUtf8();
        const QByteArray name = f->name.toUtf8();
        const int arity = int(f->params.size());
        // Passing no step or final callback makes this a scalar function. SQLite identifies it by
        // name, arity and encoding, so a later row with the same name and parameter count replaces
        // an earlier one.
        sqlite3_create_function_v2(db, name.constData(), arity, SQLITE_UTF8, f.release(), callUserFunction, nullptr,
                                   nullptr, destroyUserFunction);
    }
    sqlite3_finalize(stmt);
}

} // namespace db::sqlite
