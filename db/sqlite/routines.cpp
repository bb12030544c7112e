/*
 * Compiles stored-procedure text into a flat list of instructions, and parses the declaration and
 * call syntax around it. compileProcedure parses the parameter declaration with
 * parseRoutineParams, then splits the body into statements and passes each one to
 * Compiler::statement. Compiler::statement appends instructions to the procedure and patches IF
 * jumps through a stack of frames. Once every statement is in, each instruction that carries an
 * expression gets the SELECT query that evaluates it. parseExecCall turns EXEC text, or a bare
 * procedure name when allowBare is set, into a name and arguments, and routineType maps SQL type
 * names to parameter types.
 */
#include "db/sqlite/routines.h"

#include "db/error.h"

#include <QSet>

namespace db::sqlite {

namespace {

// Every compile and parse failure here goes through this, so each message starts with the
// routine's name and a colon.
Error definitionError(const QString &routine, const QString &what)
{
    return Error(Error::Kind::General, QStringLiteral("%1: %2").arg(routine, what));
}

// Splits at commas outside parentheses.
QList<Tokens> splitTopLevel(const Tokens &tokens, qsizetype from, qsizetype to)
{
    // Always returns at least one part: an empty range or a trailing comma gives an empty part.
    // Callers treat an empty part as an error (parameters) or as a left-out argument (EXEC).
    // Parentheses keep DECIMAL(10,2) or f(a,b) whole.
    QList<Tokens> parts;
    Tokens current;
    int depth = 0;
    for (qsizetype i = from; i < to; ++i) {
        const Token &t = tokens.at(i);
        if (t.isPunct('('))
            ++depth;
        else if (t.isPunct(')'))
            --depth;
        if (depth == 0 && t.isPunct(',')) {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(t);
    }
    parts.append(current);
    return parts;
}

Tokens significantOnly(const Tokens &tokens)
{
    // Keeps only tokens whose isSignificant is true, so the index checks in parseRoutineParams see
    // words and punctuation at consecutive positions.
    Tokens out;
    for (const Token &t : tokens)
        if (t.isSignificant())
            out.append(t);
    return out;
}

QString trimmedJoin(const Tokens &tokens, qsizetype from, qsizetype to = -1)
{
    return join(tokens, from, to).trimmed();
}

// Words that begin an SQL statement: a text starting with anything else is a procedure call.
bool isStatementKeyword(const QString &word)
{
    static const QSet<QString> words = {
        QStringLiteral("select"),    QStringLiteral("insert"),  QStringLiteral("update"), QStringLiteral("delete"),
        QStringLiteral("with"),      QStringLiteral("create"),  QStringLiteral("drop"),   QStringLiteral("alter"),
        QStringLiteral("pragma"),    QStringLiteral("begin"),   QStringLiteral("commit"), QStringLiteral("rollback"),
        QStringLiteral("end"),       QStringLiteral("replace"), QStringLiteral("values"), QStringLiteral("explain"),
        QStringLiteral("analyze"),   QStringLiteral("attach"),  QStringLiteral("detach"), QStringLiteral("reindex"),
        QStringLiteral("savepoint"), QStringLiteral("release"), QStringLiteral("vacuum"), QStringLiteral("set"),
        QStringLiteral("if"),        QStringLiteral("declare"), QStringLiteral("exec"),   QStringLiteral("execute"),
        QStringLiteral("truncate"),  QStringLiteral("merge"),   QStringLiteral("use"),    QStringLiteral("print"),
        QStringLiteral("raiserror"), QStringLiteral("throw"),   QStringLiteral("while"),  QStringLiteral("return"),
        QStringLiteral("raise"),     QStringLiteral("else"),    QStringLiteral("elseif"),
    };
    // Lower-casing makes the check case-insensitive, so 'Select' and 'SELECT' both count.
    return words.contains(word.toLower());
}

QString bareName(const Token &t)
{
    // A quoted name loses its first and last characters, so [dbo] becomes dbo; a shorter quoted
    // token is returned as it is.
    if (t.kind == Token::QuotedName && t.text.size() >= 2)
        return t.text.mid(1, t.text.size() - 2);
    return t.text;
}

// Holds the procedure being built by reference, so it must not outlive it. frames is the stack of
// open IFs, with the innermost last.
struct Compiler
{
    Procedure &proc;
    // pendingJump is -1 before a condition and an instruction index while a branch's JumpIfFalse
    // waits for its target. It is -2 after a plain ELSE, which makes any further ELSE or ELSEIF in
    // the same IF fail.
    struct Frame
    {
        int pendingJump = -1; // JumpIfFalse waiting for its target
        QList<int> exitJumps; // Jumps to END IF
    };
    QList<Frame> frames;

    int emitInstruction(Instruction in)
    {
        proc.code.append(std::move(in));
        // The returned index is what pendingJump and exitJumps store, so the jump's target can be
        // patched once it is known.
        return int(proc.code.size() - 1);
    }

    // The index of the THEN that ends an IF condition starting after `from`.
    qsizetype findThen(const Tokens &t, qsizetype from)
    {
        // A THEN inside parentheses, or inside a top-level CASE ... END, belongs to the
        // expression. In IF CASE WHEN @a = 1 THEN 1 END = 1 THEN, the second THEN is the one
        // returned.
        int depth = 0;
        int caseDepth = 0;
        for (qsizetype i = from; i < t.size(); ++i) {
            if (t.at(i).isPunct('('))
                ++depth;
            else if (t.at(i).isPunct(')'))
                --depth;
            else if (depth == 0 && t.at(i).isWord(QLatin1String("case")))
                ++caseDepth;
            else if (depth == 0 && caseDepth > 0 && t.at(i).isWord(QLatin1String("end")))
                --caseDepth;
            else if (depth == 0 && caseDepth == 0 && t.at(i).isWord(QLatin1String("then")))
                return i;
        }
        throw definitionError(proc.name, QStringLiteral("IF koşulunda THEN eksik"));
    }

    void openCondition(const Tokens &t, qsizetype ifIndex, Frame &frame)
    {
        // The text between IF (or ELSEIF) and THEN becomes the JumpIfFalse condition, whose target
        // stays -1 until ELSE, ELSEIF or END IF patches it. Whatever follows THEN in the same
        // statement is compiled as a statement of its own.
        const qsizetype then = findThen(t, ifIndex + 1);
        const QString condition = trimmedJoin(t, ifIndex + 1, then);
        if (condition.isEmpty())
            throw definitionError(proc.name, QStringLiteral("IF koşulu boş"));
        frame.pendingJump =
            emitInstruction(Instruction{Instruction::JumpIfFalse, condition, {}, RoutineParam::Text, -1, {}, {}});
        statement(t.mid(then + 1));
    }

    void statement(const Tokens &t)
    {
        // Dispatches on the first significant token; a statement with no significant token emits
        // nothing.
        const qsizetype f = nextSignificant(t, -1);
        if (f < 0)
            return;
        const Token &first = t.at(f);
        const qsizetype second = nextSignificant(t, f);

        if (first.isWord(QLatin1String("if"))) {
            frames.append(Frame{});
            openCondition(t, f, frames.last());
            return;
        }
        // Each ELSE or ELSEIF first emits a Jump out of the branch just ended, then points that
        // branch's JumpIfFalse at the next instruction. Traced: IF @a > 0 THEN; SET @b = 1; ELSE;
        // SET @b = 2; END IF gives 0 JumpIfFalse, 1 Set, 2 Jump, 3 Set. ELSE sets the target of 0
        // to 3, and END IF sets the target of 2 to 4.
        if (first.isWord(QLatin1String("else")) || first.isWord(QLatin1String("elseif"))) {
            if (frames.isEmpty() || frames.last().pendingJump < 0)
                throw definitionError(proc.name, QStringLiteral("IF olmadan ELSE"));
            Frame &frame = frames.last();
            frame.exitJumps.append(
                emitInstruction(Instruction{Instruction::Jump, {}, {}, RoutineParam::Text, -1, {}, {}}));
            proc.code[frame.pendingJump].target = int(proc.code.size());
            frame.pendingJump = -1;
            if (first.isWord(QLatin1String("elseif"))) {
                openCondition(t, f, frame);
            } else if (second >= 0 && t.at(second).isWord(QLatin1String("if"))) {
                // ELSE IF is handled like ELSEIF, with the condition starting after the IF word.
                openCondition(t, second, frame);
            } else {
                // A plain ELSE: no further branch may follow.
                frame.pendingJump = -2;
                statement(t.mid(f + 1));
            }
            return;
        }
        // Only END followed by IF closes a frame; a lone END falls through to the plain SQL case.
        // A still-pending JumpIfFalse and every exit Jump get the index after the block, and any
        // text after END IF is compiled on.
        if (first.isWord(QLatin1String("end")) && second >= 0 && t.at(second).isWord(QLatin1String("if"))) {
            if (frames.isEmpty())
                throw definitionError(proc.name, QStringLiteral("IF olmadan END IF"));
            const Frame frame = frames.takeLast();
            const int here = int(proc.code.size());
            if (frame.pendingJump >= 0)
                proc.code[frame.pendingJump].target = here;
            for (int j : frame.exitJumps)
                proc.code[j].target = here;
            statement(t.mid(second + 1));
            return;
        }
        // Only SET followed by an @-parameter is an assignment, and other SET statements go out as
        // SQL. The stored variable name drops the '@'.
        if (first.isWord(QLatin1String("set")) && second >= 0 && t.at(second).kind == Token::Param &&
            t.at(second).text.startsWith(QLatin1Char('@'))) {
            const qsizetype eq = nextSignificant(t, second);
            if (eq < 0 || !t.at(eq).isPunct('='))
                throw definitionError(proc.name, QStringLiteral("SET %1: '=' eksik").arg(t.at(second).text));
            const QString expression = trimmedJoin(t, eq + 1);
            if (expression.isEmpty())
                throw definitionError(proc.name, QStringLiteral("SET %1: ifade eksik").arg(t.at(second).text));
            emitInstruction(
                Instruction{Instruction::Set, expression, t.at(second).text.mid(1), RoutineParam::Text, -1, {}, {}});
            return;
        }
        if (first.isWord(QLatin1String("declare"))) {
            // The rest of the statement is parsed as a parameter list. DECLARE @a INT = 1, @b TEXT
            // therefore emits one Declare per variable, each with its type and its default
            // expression (empty when none).
            const QList<RoutineParam> vars = parseRoutineParams(proc.name, join(t, f + 1));
            for (const RoutineParam &v : vars)
                emitInstruction(Instruction{Instruction::Declare, v.defaultExpression, v.name, v.type, -1, {}, {}});
            return;
        }
        if (first.isWord(QLatin1String("return"))) {
            // The expression may be empty, and then compileProcedure gives the instruction no
            // query.
            emitInstruction(
                Instruction{Instruction::Return, trimmedJoin(t, f + 1), {}, RoutineParam::Text, -1, {}, {}});
            return;
        }
        if (first.isWord(QLatin1String("raise"))) {
            const QString expression = trimmedJoin(t, f + 1);
            if (expression.isEmpty())
                throw definitionError(proc.name, QStringLiteral("RAISE: ileti eksik"));
            emitInstruction(Instruction{Instruction::Raise, expression, {}, RoutineParam::Text, -1, {}, {}});
            return;
        }
        if (first.isWord(QLatin1String("exec")) || first.isWord(QLatin1String("execute"))) {
            // allowBare is false here, so inside a body only an explicit EXEC or EXECUTE is a
            // call. Every call marks the procedure as writing.
            std::optional<ExecCall> call = parseExecCall(t, false);
            if (!call)
                throw definitionError(proc.name, QStringLiteral("EXEC: yordam adı eksik"));
            proc.writes = true;
            emitInstruction(Instruction{Instruction::Exec, {}, {}, RoutineParam::Text, -1, *call, {}});
            return;
        }
        // A statement counts as writing when its first word is one of these. For WITH, any such
        // word token anywhere in the statement counts, so WITH x AS (...) INSERT ... is caught.
        // Everything not handled above is emitted as Sql.
        static const QSet<QString> writers = {
            QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("delete"), QStringLiteral("replace"),
            QStringLiteral("create"), QStringLiteral("drop"),   QStringLiteral("alter")};
        if (first.kind == Token::Word && writers.contains(first.text.toLower()))
            proc.writes = true;
        else if (first.isWord(QLatin1String("with")))
            for (const Token &tok : t)
                if (tok.kind == Token::Word && writers.contains(tok.text.toLower()))
                    proc.writes = true;
        emitInstruction(Instruction{Instruction::Sql, trimmedJoin(t, f), {}, RoutineParam::Text, -1, {}, {}});
    }
};

} // namespace

RoutineParam::Type routineType(const QString &typeName, bool *ok)
{
    // Matching is case-insensitive. An unknown name gives Text and sets *ok to false; ok may be
    // null.
    const QString t = typeName.toLower();
    if (ok)
        *ok = true;
    if (t == QLatin1String("text") || t == QLatin1String("varchar") || t == QLatin1String("nvarchar") ||
        t == QLatin1String("char") || t == QLatin1String("nchar") || t == QLatin1String("ntext") ||
        t == QLatin1String("string"))
        return RoutineParam::Text;
    if (t == QLatin1String("integer") || t == QLatin1String("int") || t == QLatin1String("bigint") ||
        t == QLatin1String("smallint") || t == QLatin1String("tinyint"))
        return RoutineParam::Integer;
    if (t == QLatin1String("real") || t == QLatin1String("float") || t == QLatin1String("decimal") ||
        t == QLatin1String("numeric") || t == QLatin1String("money") || t == QLatin1String("double"))
        return RoutineParam::Real;
    if (t == QLatin1String("bit") || t == QLatin1String("boolean") || t == QLatin1String("bool"))
        return RoutineParam::Bit;
    if (t == QLatin1String("date"))
        return RoutineParam::Date;
    if (t == QLatin1String("datetime") || t == QLatin1String("smalldatetime") || t == QLatin1String("datetime2") ||
        t == QLatin1String("timestamp"))
        return RoutineParam::DateTime;
    if (t == QLatin1String("blob") || t == QLatin1String("image") || t == QLatin1String("varbinary"))
        return RoutineParam::Blob;
    if (ok)
        *ok = false;
    return RoutineParam::Text;
}

QList<RoutineParam> parseRoutineParams(const QString &routine, const QString &declaration)
{
    QList<RoutineParam> params;
    const Tokens tokens = tokenize(declaration);
    // An empty declaration means no parameters. Otherwise every comma-separated piece must be a
    // complete parameter, so a trailing comma fails.
    if (nextSignificant(tokens, -1) < 0)
        return params;
    for (const Tokens &piece : splitTopLevel(tokens, 0, tokens.size())) {
        const Tokens sig = significantOnly(piece);
        if (sig.isEmpty())
            throw definitionError(routine, QStringLiteral("parametre bildirimi boş"));
        if (sig.at(0).kind != Token::Param || !sig.at(0).text.startsWith(QLatin1Char('@')))
            throw definitionError(routine,
                                  QStringLiteral("parametre '@' ile başlamalı: %1").arg(join(piece).trimmed()));
        // Grammar of a piece: @name [AS] type [(size)] [= default] [OUTPUT|OUT]. Example: @n AS
        // VARCHAR(20) = 'x' OUTPUT gives name n, type Text, default 'x' and output true.
        RoutineParam p;
        p.name = sig.at(0).text.mid(1);
        qsizetype i = 1;
        if (i < sig.size() && sig.at(i).isWord(QLatin1String("as")))
            ++i;
        if (i >= sig.size() || sig.at(i).kind != Token::Word)
            throw definitionError(routine, QStringLiteral("@%1 parametresinin tipi eksik").arg(p.name));
        bool ok = false;
        p.type = routineType(sig.at(i).text, &ok);
        if (!ok)
            throw definitionError(routine,
                                  QStringLiteral("@%1 parametresinin tipi tanınmıyor: %2").arg(p.name, sig.at(i).text));
        ++i;
        if (i < sig.size() && sig.at(i).isPunct('(')) { // size, e.g. VARCHAR(20)
            // Everything up to the closing parenthesis is skipped, and an unclosed '(' consumes
            // the rest of the piece.
            while (i < sig.size() && !sig.at(i).isPunct(')'))
                ++i;
            ++i;
        }
        // OUTPUT is looked for only at the very end, so it may follow a default.
        qsizetype end = sig.size();
        if (end > i &&
            (sig.at(end - 1).isWord(QLatin1String("output")) || sig.at(end - 1).isWord(QLatin1String("out")))) {
            p.output = true;
            --end;
        }
        if (i < end) {
            if (!sig.at(i).isPunct('='))
                throw definitionError(routine,
                                      QStringLiteral("@%1 parametresinde beklenmeyen: %2").arg(p.name, sig.at(i).text));
            // The default is rebuilt from significant tokens joined by single spaces, so its
            // spacing can differ from the declaration's.
            QStringList parts;
            for (qsizetype k = i + 1; k < end; ++k)
                parts.append(sig.at(k).text);
            p.defaultExpression = parts.join(QLatin1Char(' '));
        }
        params.append(p);
    }
    return params;
}

std::optional<ExecCall> parseExecCall(const Tokens &tokens, bool allowBare)
{
    // Returns nullopt when the text is no call: empty text, a statement keyword, a non-word start
    // without EXEC, or EXEC with no name.
    qsizetype i = nextSignificant(tokens, -1);
    if (i < 0)
        return std::nullopt;
    if (tokens.at(i).isWord(QLatin1String("exec")) || tokens.at(i).isWord(QLatin1String("execute"))) {
        i = nextSignificant(tokens, i);
        // "EXEC @rc = name ..." keeps the name only.
        if (i >= 0 && tokens.at(i).kind == Token::Param) {
            const qsizetype eq = nextSignificant(tokens, i);
            if (eq >= 0 && tokens.at(eq).isPunct('='))
                i = nextSignificant(tokens, eq);
        }
    } else if (!allowBare || tokens.at(i).kind != Token::Word || isStatementKeyword(tokens.at(i).text)) {
        return std::nullopt;
    }
    if (i < 0 || (tokens.at(i).kind != Token::Word && tokens.at(i).kind != Token::QuotedName))
        return std::nullopt;

    ExecCall call;
    call.procedure = bareName(tokens.at(i));
    // Qualified names (dbo.name, [dbo].[name]) keep their last part.
    for (qsizetype dot = nextSignificant(tokens, i); dot >= 0 && tokens.at(dot).isPunct('.');
         dot = nextSignificant(tokens, i)) {
        // Each '.' moves on to the token after it, whatever its kind; a dot at the end means the
        // text is no call.
        i = nextSignificant(tokens, dot);
        if (i < 0)
            return std::nullopt;
        call.procedure = bareName(tokens.at(i));
    }
    // Arguments start right after the name, and the whitespace in front of them is trimmed away
    // later.
    const qsizetype argsFrom = i + 1;
    // A name with nothing after it is a call with no arguments, so EXEC p gets no NULL argument.
    if (nextSignificant(tokens, i) < 0)
        return call;
    // Example: EXEC dbo.p @x = 1, , @y OUT gives procedure p and three arguments. They are x named
    // with 1, an unnamed NULL, and @y as an unnamed output argument.
    for (const Tokens &piece : splitTopLevel(tokens, argsFrom, tokens.size())) {
        Tokens arg = piece;
        ExecCall::Arg a;
        qsizetype f = nextSignificant(arg, -1);
        if (f < 0) {
            a.expression = QStringLiteral("NULL"); // "EXEC p :A,,:B" leaves a default out
            call.args.append(a);
            continue;
        }
        const qsizetype eq = nextSignificant(arg, f);
        // Only @name followed by '=' names an argument, so @y OUT stays a positional expression.
        if (arg.at(f).kind == Token::Param && arg.at(f).text.startsWith(QLatin1Char('@')) && eq >= 0 &&
            arg.at(eq).isPunct('=')) {
            a.name = arg.at(f).text.mid(1);
            arg = arg.mid(eq + 1);
        }
        const qsizetype last = previousSignificant(arg, arg.size());
        if (last >= 0 && (arg.at(last).isWord(QLatin1String("output")) || arg.at(last).isWord(QLatin1String("out")))) {
            a.output = true;
            arg = arg.mid(0, last);
        }
        a.expression = join(arg).trimmed();
        call.args.append(a);
    }
    return call;
}

QString expressionQuery(const QString &expression)
{
    // Text that already starts with SELECT or WITH is kept as it is, and anything else gets a
    // prefix, so 1 + @a becomes SELECT 1 + @a.
    const Tokens tokens = tokenize(expression);
    const qsizetype f = nextSignificant(tokens, -1);
    const bool query =
        f >= 0 && (tokens.at(f).isWord(QLatin1String("select")) || tokens.at(f).isWord(QLatin1String("with")));
    return query ? expression : QStringLiteral("SELECT ") + expression;
}

std::shared_ptr<Procedure> compileProcedure(const QString &name, const QString &declaration, const QString &body)
{
    // The declaration is parsed before the body, so a faulty parameter list fails first. Any
    // definition error propagates as an exception, and no procedure is returned.
    auto proc = std::make_shared<Procedure>();
    proc->name = name;
    proc->declaration = declaration;
    proc->body = body;
    proc->params = parseRoutineParams(name, declaration);
    Compiler compiler{*proc, {}};
    for (const Tokens &piece : splitStatements(tokenize(body)))
        compiler.statement(piece);
    // An IF still open at the end of the body fails the whole compile.
    if (!compiler.frames.isEmpty())
        throw definitionError(name, QStringLiteral("END IF eksik"));
    // Queries are built only after every jump has been patched. A JumpIfFalse condition is wrapped
    // so it yields 1 or 0: @a > 0 becomes SELECT CASE WHEN (@a > 0) THEN 1 ELSE 0 END. Other
    // non-Sql instructions with text go through expressionQuery, and Sql instructions and empty
    // texts get no query.
    for (Instruction &in : proc->code) {
        if (in.op == Instruction::JumpIfFalse)
            in.query = QStringLiteral("SELECT CASE WHEN (") + in.text + QStringLiteral(") THEN 1 ELSE 0 END");
        else if (!in.text.isEmpty() && in.op != Instruction::Sql)
            in.query = expressionQuery(in.text);
    }
    return proc;
}

} // namespace db::sqlite
