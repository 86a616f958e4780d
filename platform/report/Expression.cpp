/*
 * Parses and evaluates the bracketed expressions of report texts. CompileText cuts a text into
 * literal segments and [..] expression segments, parsing each expression once with the
 * recursive-descent Parser into an ExprNode tree; a parse error is stored on its segment instead
 * of being thrown. EvaluateExpression later walks a tree and asks the ExprContext for variables,
 * fields and system values, passing depth on to variable lookups. Besides function calls, only
 * unary signs and binary + and - exist; ReportValue converts loosely between text, numbers and
 * Booleans.
 */
#include "platform/report/Expression.h"

#include <cmath>

ExprContext::~ExprContext() = default;

QString ReportValue::ToText() const
{
    switch (type) {
    case Null: return QString();
    case Int: return QString::number(i);
    case Float: {
        // Czech output: decimal comma, no exponent for ordinary magnitudes.
        QString t = QString::number(d, 'f', 10);
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    }
    case Text: return s;
    case Bool: return b ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

// After trimming and lowering, text is true only for the five listed words, so "0", "" and "no"
// are false. A number is true when it is not zero.
bool ReportValue::IsTrue() const
{
    switch (type) {
    case Null: return false;
    case Int: return i != 0;
    case Float: return d != 0;
    case Bool: return b;
    case Text: {
        const QString t = s.trimmed().toLower();
        return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ano")
            || t == QLatin1String("x") || t == QLatin1String("yes");
    }
    }
    return false;
}

QString ExpressionErrorText(const QString& message)
{
    return QStringLiteral("#CHYBA: ") + message;
}

namespace {

bool IsNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The names IsKnownFunction accepts. CallFunction compares against the same names on its own, so a
// function added to one place must be added to the other as well.
const char* const kFunctions[] = {"copy", "strtoint", "inttostr", "trim", "uppercase", "lowercase", "length"};

// Recursive descent over s, with p as the read position; each Parse method leaves p just after
// what it consumed. The grammar is sum := unary (('+'|'-') unary)*, and unary := ('-'|'+') unary |
// primary. Every error throws through Fail, and the unique_ptrs free any half-built tree.
class Parser
{
public:
    explicit Parser(const QString& text) : s(text) {}

    std::unique_ptr<ExprNode> ParseAll()
    {
        auto node = ParseSum();
        SkipBlanks();
        // The whole text must form one sum. Anything left over, such as the second number in "1 2"
        // or the '*' in "a*b", is rejected at that character.
        if (p < s.size())
            Fail(QStringLiteral("neočekávaný znak '%1'").arg(s[p]));
        return node;
    }

private:
    // Only a reference is kept here, so the text must outlive the parser; ParseExpression uses the
    // parser within a single call.
    const QString& s;
    int p = 0;

    [[noreturn]] void Fail(const QString& what) const
    {
        throw EExpressionError(QStringLiteral("chyba ve výrazu \"%1\": %2").arg(s, what));
    }

    void SkipBlanks()
    {
        while (p < s.size() && s[p].isSpace())
            ++p;
    }

    bool Take(QChar c)
    {
        SkipBlanks();
        if (p < s.size() && s[p] == c) {
            ++p;
            return true;
        }
        return false;
    }

    // Builds left-associative nodes: "5-2-1" becomes Subtract(Subtract(5,2),1), which is 2 and not
    // 4.
    std::unique_ptr<ExprNode> ParseSum()
    {
        auto left = ParseUnary();
        for (;;) {
            SkipBlanks();
            if (p >= s.size())
                return left;
            ExprNode::Kind kind;
            if (s[p] == QLatin1Char('+'))
                kind = ExprNode::Add;
            else if (s[p] == QLatin1Char('-'))
                kind = ExprNode::Subtract;
            else
                return left;
            ++p;
            auto node = std::make_unique<ExprNode>();
            node->kind = kind;
            node->args.push_back(std::move(left));
            node->args.push_back(ParseUnary());
            left = std::move(node);
        }
    }

    std::unique_ptr<ExprNode> ParseUnary()
    {
        // Leading signs recurse, so "--3" is Negate(Negate(3)); a leading plus is simply skipped.
        if (Take(QLatin1Char('-'))) {
            auto node = std::make_unique<ExprNode>();
            node->kind = ExprNode::Negate;
            node->args.push_back(ParseUnary());
            return node;
        }
        if (Take(QLatin1Char('+')))
            return ParseUnary();
        return ParsePrimary();
    }

    QString ParseName()
    {
        SkipBlanks();
        if (p >= s.size() || !IsNameStart(s[p]))
            Fail(QStringLiteral("očekáván název"));
        const int start = p;
        while (p < s.size() && IsNameChar(s[p]))
            ++p;
        // A name may end with one '#', which is how "page#" and "totalpages#" are written.
        // ParseReference refuses a '#' name that is no system variable.
        if (p < s.size() && s[p] == QLatin1Char('#'))
            ++p;
        return s.mid(start, p - start);
    }

    // Decides what a name stands for. Followed by '.', it is a Field of the dataset called name.
    // The field is either quoted, taking every character up to the next '"' with no escape, or a
    // plain name. Otherwise the name is a system variable when its lower-case form is in the
    // table, and a Variable in all other cases.
    std::unique_ptr<ExprNode> ParseReference(const QString& name)
    {
        auto node = std::make_unique<ExprNode>();
        SkipBlanks();
        if (p < s.size() && s[p] == QLatin1Char('.')) {
            ++p;
            SkipBlanks();
            node->kind = ExprNode::Field;
            node->name = name;
            if (p < s.size() && s[p] == QLatin1Char('"')) {
                const int close = s.indexOf(QLatin1Char('"'), p + 1);
                if (close < 0)
                    Fail(QStringLiteral("neukončený název pole"));
                node->field = s.mid(p + 1, close - p - 1);
                p = close + 1;
            } else {
                node->field = ParseName();
            }
            // Only the quoted form can get here empty, from "" after the dot; ParseName never
            // returns an empty name.
            if (node->field.isEmpty())
                Fail(QStringLiteral("prázdný název pole"));
            return node;
        }
        static const struct { const char* name; SystemVariable variable; } systems[] = {
            {"page", SystemVariable::Page}, {"page#", SystemVariable::PageAll},
            {"totalpages", SystemVariable::TotalPages}, {"totalpages#", SystemVariable::TotalPagesAll},
            {"line", SystemVariable::Line},
        };
        const QString lower = name.toLower();
        for (const auto& sys : systems) {
            if (lower == QLatin1String(sys.name)) {
                node->kind = ExprNode::System;
                node->system = sys.variable;
                node->name = name;
                return node;
            }
        }
        if (name.endsWith(QLatin1Char('#')))
            Fail(QStringLiteral("neznámá systémová proměnná %1").arg(name));
        node->kind = ExprNode::Variable;
        node->name = name;
        return node;
    }

    std::unique_ptr<ExprNode> ParsePrimary()
    {
        SkipBlanks();
        if (p >= s.size())
            Fail(QStringLiteral("neočekávaný konec výrazu"));
        const QChar c = s[p];
        if (c == QLatin1Char('(')) {
            ++p;
            auto node = ParseSum();
            if (!Take(QLatin1Char(')')))
                Fail(QStringLiteral("chybí ')'"));
            return node;
        }
        if (c == QLatin1Char('\'')) {
            QString text;
            ++p;
            for (;;) {
                if (p >= s.size())
                    Fail(QStringLiteral("neukončený text"));
                // A doubled single quote stands for one quote character, so 'it''s' gives it's.
                if (s[p] == QLatin1Char('\'')) {
                    if (p + 1 < s.size() && s[p + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                text += s[p++];
            }
            auto node = std::make_unique<ExprNode>();
            node->value = ReportValue::FromText(text);
            return node;
        }
        if (c.isDigit()) {
            const int start = p;
            while (p < s.size() && s[p].isDigit())
                ++p;
            bool isFloat = false;
            // A '.' counts as a decimal point only when a digit follows it. "3." therefore stays
            // the integer 3 with the point unread, which ParseAll then rejects. Digits too many
            // for qint64 fail through ok.
            if (p + 1 < s.size() && s[p] == QLatin1Char('.') && s[p + 1].isDigit()) {
                isFloat = true;
                ++p;
                while (p < s.size() && s[p].isDigit())
                    ++p;
            }
            auto node = std::make_unique<ExprNode>();
            const QString digits = s.mid(start, p - start);
            bool ok = false;
            if (isFloat) {
                node->value = ReportValue::FromFloat(digits.toDouble(&ok));
            } else {
                node->value = ReportValue::FromInt(digits.toLongLong(&ok));
            }
            if (!ok)
                Fail(QStringLiteral("neplatné číslo %1").arg(digits));
            return node;
        }
        // <name> and <dataset."field"> resolve exactly like the bare forms, but the closing '>' is
        // required.
        if (c == QLatin1Char('<')) {
            ++p;
            const QString name = ParseName();
            auto node = ParseReference(name);
            if (!Take(QLatin1Char('>')))
                Fail(QStringLiteral("chybí '>'"));
            return node;
        }
        if (IsNameStart(c)) {
            const QString name = ParseName();
            SkipBlanks();
            // A name directly followed by '(' is a call. Its arguments are full sums separated by
            // commas, and "f()" is a call without arguments. Whether the function exists is
            // checked only when the call is evaluated.
            if (p < s.size() && s[p] == QLatin1Char('(')) {
                ++p;
                auto node = std::make_unique<ExprNode>();
                node->kind = ExprNode::Call;
                node->name = name;
                if (!Take(QLatin1Char(')'))) {
                    do {
                        node->args.push_back(ParseSum());
                    } while (Take(QLatin1Char(',')));
                    if (!Take(QLatin1Char(')')))
                        Fail(QStringLiteral("chybí ')'"));
                }
                return node;
            }
            return ParseReference(name);
        }
        Fail(QStringLiteral("neočekávaný znak '%1'").arg(c));
    }
};

// Converts integer arguments. A float rounds half away from zero (2.5 gives 3), null is 0, and
// text must be a whole number after trimming ("12" passes, "1,5" fails).
bool ToInteger(const ReportValue& v, qint64& out)
{
    switch (v.type) {
    case ReportValue::Int: out = v.i; return true;
    case ReportValue::Float: out = static_cast<qint64>(std::llround(v.d)); return true;
    case ReportValue::Bool: out = v.b ? 1 : 0; return true;
    case ReportValue::Null: out = 0; return true;
    case ReportValue::Text: {
        bool ok = false;
        out = v.s.trimmed().toLongLong(&ok);
        return ok;
    }
    }
    return false;
}

// Gives the numeric form for arithmetic. Text is tried as an integer first, then as a float with a
// decimal comma or point ("1,5" gives 1.5); text that is neither fails.
bool ToNumber(const ReportValue& v, ReportValue& out)
{
    switch (v.type) {
    case ReportValue::Int:
    case ReportValue::Float: out = v; return true;
    case ReportValue::Null: out = ReportValue::FromInt(0); return true;
    case ReportValue::Bool: out = ReportValue::FromInt(v.b ? 1 : 0); return true;
    case ReportValue::Text: {
        const QString t = v.s.trimmed();
        bool ok = false;
        const qint64 i = t.toLongLong(&ok);
        if (ok) {
            out = ReportValue::FromInt(i);
            return true;
        }
        QString f = t;
        f.replace(QLatin1Char(','), QLatin1Char('.'));
        const double d = f.toDouble(&ok);
        if (ok)
            out = ReportValue::FromFloat(d);
        return ok;
    }
    }
    return false;
}

qint64 IntArgument(const ReportValue& v, const QString& function)
{
    qint64 out = 0;
    if (!ToInteger(v, out))
        throw EExpressionError(QStringLiteral("%1: '%2' není celé číslo").arg(function, v.ToText()));
    return out;
}

ReportValue Arithmetic(ExprNode::Kind kind, const ReportValue& a, const ReportValue& b)
{
    // If either operand is text, addition concatenates the ToText forms: 1 + '2' gives "12", not
    // 3. Otherwise both sides become numbers. Two integers give an integer (5-2 gives 3); any
    // float makes the result a float.
    if (kind == ExprNode::Add && (a.type == ReportValue::Text || b.type == ReportValue::Text))
        return ReportValue::FromText(a.ToText() + b.ToText());
    ReportValue x, y;
    if (!ToNumber(a, x) || !ToNumber(b, y))
        throw EExpressionError(QStringLiteral("nelze odečíst '%1' a '%2'").arg(a.ToText(), b.ToText()));
    const int sign = kind == ExprNode::Add ? 1 : -1;
    if (x.type == ReportValue::Int && y.type == ReportValue::Int)
        return ReportValue::FromInt(x.i + sign * y.i);
    const double dx = x.type == ReportValue::Int ? double(x.i) : x.d;
    const double dy = y.type == ReportValue::Int ? double(y.i) : y.d;
    return ReportValue::FromFloat(dx + sign * dy);
}

ReportValue CallFunction(const ExprNode& node, ExprContext& context, int depth)
{
    std::vector<ReportValue> args;
    args.reserve(node.args.size());
    // All arguments are evaluated before the name is looked at, so a call to an unknown function
    // still evaluates its arguments first. Names are compared without regard to case.
    for (const auto& arg : node.args)
        args.push_back(EvaluateExpression(*arg, context, depth));
    const QString fn = node.name.toLower();
    auto expect = [&](size_t count) {
        if (args.size() != count)
            throw EExpressionError(QStringLiteral("%1 očekává %2 parametry").arg(node.name).arg(count));
    };
    if (fn == QLatin1String("copy")) {
        expect(3);
        const QString text = args[0].ToText();
        qint64 index = IntArgument(args[1], node.name);
        const qint64 count = IntArgument(args[2], node.name);
        // Copy counts from 1, and an index below 1 is treated as 1. Copy('abcdef', 2, 3) gives
        // "bcd". An index past the end, or a count of 0 or less, gives empty text.
        if (index < 1)
            index = 1;
        if (count <= 0 || index > text.size())
            return ReportValue::FromText(QString());
        return ReportValue::FromText(text.mid(int(index - 1), int(std::min<qint64>(count, text.size()))));
    }
    if (fn == QLatin1String("strtoint")) {
        expect(1);
        // This is stricter than IntArgument. A float or a Boolean goes through its text, so 2.5
        // ("2,5") and True fail. Blanks around the text make it fail instead of being trimmed.
        if (args[0].type == ReportValue::Int)
            return args[0];
        const QString text = args[0].ToText();
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (!ok || text.isEmpty() || text[0].isSpace() || text[text.size() - 1].isSpace())
            throw EExpressionError(QStringLiteral("'%1' není platné celé číslo").arg(text));
        return ReportValue::FromInt(value);
    }
    if (fn == QLatin1String("inttostr")) {
        expect(1);
        // The argument goes through IntArgument, so a float is rounded: IntToStr(2.5) gives "3".
        return ReportValue::FromText(QString::number(IntArgument(args[0], node.name)));
    }
    if (fn == QLatin1String("trim")) {
        expect(1);
        return ReportValue::FromText(args[0].ToText().trimmed());
    }
    if (fn == QLatin1String("uppercase")) {
        expect(1);
        return ReportValue::FromText(args[0].ToText().toUpper());
    }
    if (fn == QLatin1String("lowercase")) {
        expect(1);
        return ReportValue::FromText(args[0].ToText().toLower());
    }
    if (fn == QLatin1String("length")) {
        expect(1);
        return ReportValue::FromInt(args[0].ToText().size());
    }
    throw EExpressionError(QStringLiteral("neznámá funkce %1").arg(node.name));
}

// Index of the "]" that closes the "[" at `open`, or -1. Quoted parts and nested
// brackets are skipped, so "[Copy('a]b',1,1)]" is one expression.
int MatchingBracket(const QString& text, int open)
{
    int depth = 0;
    QChar quote;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside either kind of quote nothing counts until the same quote character closes it, so
        // a bracket in quoted text does not change depth. The scan starts at open, so its first
        // step sets depth to 1.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && --depth == 0)
            return i;
    }
    return -1;
}

// Applies the simple HTML tags of a literal part, carrying the style in force across parts.
void AppendRichLiteral(TextSegment& seg, const QString& text, quint8& style)
{
    // Only b, i, u, sub, sup and br are understood, without regard to case and with blanks allowed
    // inside the tag. Any other <..>, or a '<' with no '>', is copied as plain characters. Each
    // character gets the style in force, so styles has one entry per character of seg.text. A
    // closing tag clears its bit even when that tag was never opened.
    static const struct { const char* tag; quint8 bit; } tags[] = {
        {"b", tsBold}, {"i", tsItalic}, {"u", tsUnderline}, {"sub", tsSub}, {"sup", tsSup}};
    int i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close > 0) {
                QString tag = text.mid(i + 1, close - i - 1).trimmed().toLower();
                const bool end = tag.startsWith(QLatin1Char('/'));
                if (end)
                    tag = tag.mid(1).trimmed();
                bool known = false;
                for (const auto& t : tags) {
                    if (tag == QLatin1String(t.tag)) {
                        style = end ? quint8(style & ~t.bit) : quint8(style | t.bit);
                        known = true;
                        break;
                    }
                }
                if (tag == QLatin1String("br")) {
                    seg.text += QLatin1Char('\n');
                    seg.styles.push_back(style);
                    known = true;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        seg.text += text[i];
        seg.styles.push_back(style);
        ++i;
    }
}

} // namespace

// Moves the finished tree out of the parser's unique_ptr into an ExprPtr; a parse error leaves
// here as EExpressionError.
ExprPtr ParseExpression(const QString& text)
{
    Parser parser(text);
    return ExprPtr(parser.ParseAll().release());
}

ReportValue EvaluateExpression(const ExprNode& node, ExprContext& context, int depth)
{
    switch (node.kind) {
    case ExprNode::Constant: return node.value;
    case ExprNode::Variable: return context.VariableValue(node.name, depth);
    case ExprNode::Field: return context.FieldValue(node);
    case ExprNode::System: return context.SystemValue(node.system);
    case ExprNode::Negate: {
        // Negation is computed as 0 minus the operand. Subtraction never concatenates, so -'5'
        // yields -5 through ToNumber.
        return Arithmetic(ExprNode::Subtract, ReportValue::FromInt(0),
                          EvaluateExpression(*node.args[0], context, depth));
    }
    case ExprNode::Add:
    case ExprNode::Subtract:
        return Arithmetic(node.kind, EvaluateExpression(*node.args[0], context, depth),
                          EvaluateExpression(*node.args[1], context, depth));
    case ExprNode::Call: return CallFunction(node, context, depth);
    }
    return ReportValue();
}

bool IsKnownFunction(const QString& name)
{
    const QString lower = name.toLower();
    for (const char* fn : kFunctions)
        if (lower == QLatin1String(fn))
            return true;
    return false;
}

// Walks the whole tree in preorder and lists every variable, field and call it meets, repeats
// included. Only the two total-page system variables set usesTotals.
void CollectReferences(const ExprNode& node, ExprReferences& refs)
{
    switch (node.kind) {
    case ExprNode::Variable: refs.variables.append(node.name); break;
    case ExprNode::Field: refs.fields.append({node.name, node.field}); break;
    case ExprNode::System:
        if (node.system == SystemVariable::TotalPages || node.system == SystemVariable::TotalPagesAll)
            refs.usesTotals = true;
        break;
    case ExprNode::Call: refs.functions.append(node.name); break;
    default: break;
    }
    for (const auto& arg : node.args)
        CollectReferences(*arg, refs);
}

CompiledText CompileText(const QString& text, bool allowExpressions, bool allowHtml)
{
    CompiledText result;
    quint8 style = 0;
    // An empty literal adds no segment. With HTML allowed, rich becomes true as soon as any
    // character carries a style.
    auto addLiteral = [&](const QString& literal) {
        if (literal.isEmpty())
            return;
        TextSegment seg;
        if (allowHtml) {
            AppendRichLiteral(seg, literal, style);
            for (quint8 st : seg.styles)
                if (st)
                    result.rich = true;
        } else {
            seg.text = literal;
        }
        result.segments.push_back(std::move(seg));
    };
    int pos = 0;
    // Example with HTML allowed: "Sum: [a+1] <b>x</b>" gives the literal "Sum: ", the expression
    // "a+1", then " x" with x bold, and sets rich. A '[' with no matching ']' ends the scan, and
    // the rest of the text, bracket included, stays literal.
    while (allowExpressions && pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('['), pos);
        if (open < 0)
            break;
        const int close = MatchingBracket(text, open);
        if (close < 0)
            break;
        addLiteral(text.mid(pos, open - pos));
        TextSegment seg;
        seg.isExpression = true;
        seg.text = text.mid(open + 1, close - open - 1);
        // An expression takes the style in force after the literal before it, so "<b>[a]</b>"
        // prints a in bold.
        seg.style = style;
        if (style)
            result.rich = true;
        // A parse error is kept in seg.error, and the segment still counts as an expression.
        // Scanning goes on after its closing bracket.
        try {
            seg.expression = ParseExpression(seg.text);
            ExprReferences refs;
            CollectReferences(*seg.expression, refs);
            if (refs.usesTotals)
                result.usesTotals = true;
        } catch (const EExpressionError& e) {
            seg.error = e.Message();
        }
        result.constant = false;
        result.segments.push_back(std::move(seg));
        pos = close + 1;
    }
    addLiteral(text.mid(pos));
    return result;
}
