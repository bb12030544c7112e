#pragma once

#include "db/sqlite/sqltokens.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace db::sqlite {

// A declared parameter of a stored procedure or function: "@NAME TYPE [= default] [OUTPUT]".
struct RoutineParam
{
    enum Type { Text, Integer, Real, Bit, Date, DateTime, Blob };
    QString name; // without '@'
    Type type = Text;
    bool output = false;
    QString defaultExpression; // empty: NULL
};

// Throws db::Error (General) naming the routine when a declaration can not be read.
QList<RoutineParam> parseRoutineParams(const QString &routine, const QString &declaration);
RoutineParam::Type routineType(const QString &typeName, bool *ok = nullptr);

// "EXEC name arg, @P = arg, arg OUTPUT" (or the same without EXEC).
struct ExecCall
{
    struct Arg
    {
        QString name;       // "@P = ..." form, without '@'; empty when positional
        QString expression; // the argument as written
        bool output = false;
    };
    QString procedure;
    QList<Arg> args;
};

// The call when the tokens are a procedure call: "EXEC[UTE] name ..." or, when allowBare, a
// first word that no SQL statement starts with ("ap_AramaSorgulama :A,:B").
std::optional<ExecCall> parseExecCall(const Tokens &tokens, bool allowBare);

// One step of a compiled procedure body.
struct Instruction
{
    enum Op { Sql, Set, Declare, JumpIfFalse, Jump, Return, Raise, Exec };
    Op op = Sql;
    QString text;     // Sql: the statement; Set/Declare/JumpIfFalse/Return/Raise: the expression
    QString variable; // Set/Declare: without '@'
    RoutineParam::Type type = RoutineParam::Text; // Declare
    int target = -1;                              // Jump/JumpIfFalse
    ExecCall call;                                // Exec
    // The statement that evaluates `text` (Set, Declare, Return, Raise; for JumpIfFalse 1 or 0 by
    // the condition), made once when the body is compiled.
    QString query;
};

struct Procedure
{
    QString name;
    QString declaration; // as stored, to notice a changed definition
    QString body;
    QList<RoutineParam> params;
    QList<Instruction> code;
    bool writes = false; // takes the write lock at once when it starts a transaction
};

// The statement that evaluates an expression: "SELECT <expression>", or the expression itself when it
// is a whole SELECT or WITH statement.
QString expressionQuery(const QString &expression);

// Compiles a body written in the form of PROCEDURES.md; throws db::Error naming the procedure.
std::shared_ptr<Procedure> compileProcedure(const QString &name, const QString &declaration, const QString &body);

} // namespace db::sqlite
