// A recursive-descent parser for the filter language and the evaluator of its tree.
// Grammar (keywords and field names without regard to case):
//   expr    := and { OR and }
//   and     := unary { AND unary }
//   unary   := NOT unary | compare
//   compare := operand [ ( = | <> | != | < | > | <= | >= ) operand | IS [NOT] NULL ]
//   operand := ( expr ) | 'text' | [-]number | TRUE | FALSE | NULL | name | [name]
// Binding converts every literal to the type of the field it is compared with, so a row is
// tested without any conversion; a text field that is null equals the empty text.
#include "platform/dataset/FilterExpression.h"

#include "platform/dataset/DataSet.h"

#include <optional>

using namespace DataSetValues;

// One tree node; which members count depends on kind: Or and And use a and b, Not, IsNull and
// IsNotNull use a, Compare uses a, b, op, storage and numericMix, Field and Literal are leaves,
// and Constant holds the folded result of two literals.
struct TFilterExpression::Node
{
    enum Kind { Or, And, Not, Compare, IsNull, IsNotNull, Field, Literal, Constant };
    enum Op { Eq, Ne, Lt, Gt, Le, Ge };

    Kind kind;
    Op op = Eq;
    std::unique_ptr<Node> a, b;
    // Field: its name and, once bound, its position and type.
    QString name;
    // Stays -1 until binding finds the field.
    int field = -1;
    TFieldType type = ftUnknown;
    // Literal: the value as written; after binding `cell` holds it in the compared type.
    QVariant literal;
    TCell cell;
    // Compare: the storage both sides are compared in (a float compare for mixed numbers).
    TFieldStorage storage = TFieldStorage::Text;
    // True when a Compare has two fields, one of Integer and one of Float storage.
    bool numericMix = false;
    bool constantResult = false;
};

namespace
{
using Node = TFilterExpression::Node;

struct Token
{
    enum Kind { End, Name, Text, Number, LParen, RParen, Op, Minus } kind = End;
    QString text;
    // Offset from 0 where the token starts; error messages show it plus 1.
    int pos = 0;
    bool bracketed = false;  // a [name] is never a keyword
};

class Parser
{
public:
    // Reads the first token at once, so FTok always holds the current lookahead.
    explicit Parser(const QString& pText) : FText(pText) { Advance(); }

    std::unique_ptr<Node> ParseAll()
    {
        auto node = ParseOr();
        // Text left after a complete expression, such as "A = 1 B", is rejected.
        if (FTok.kind != Token::End)
            Fail(QStringLiteral("nečekaný text '%1'").arg(FTok.text));
        return node;
    }

private:
    // Never returns, so callers need no value after calling it.
    [[noreturn]] void Fail(const QString& pWhat) const
    {
        throw EDatabaseError(QStringLiteral("Chyba ve filtru \"%1\" na pozici %2: %3.").arg(FText).arg(FTok.pos + 1).arg(pWhat));
    }

    // Only Name tokens match, so a quoted 'and' stays text.
    bool IsKeyword(const char* pWord) const
    {
        return FTok.kind == Token::Name && FTok.text.compare(QLatin1String(pWord), Qt::CaseInsensitive) == 0;
    }

    void Advance()
    {
        // At the end of the text the token keeps kind End with pos equal to the text length.
        while (FAt < FText.size() && FText[FAt].isSpace())
            ++FAt;
        FTok = Token();
        FTok.pos = int(FAt);
        if (FAt >= FText.size())
            return;
        const QChar c = FText[FAt];
        if (c == u'(') { FTok.kind = Token::LParen; FTok.text = c; ++FAt; return; }
        if (c == u')') { FTok.kind = Token::RParen; FTok.text = c; ++FAt; return; }
        if (c == u'-') { FTok.kind = Token::Minus; FTok.text = c; ++FAt; return; }
        // "<=", ">=", "<>", "!=" and "==" are read as one token; a lone "!" fails here, and "=="
        // later fails in ParseCompare because the operator table lacks it.
        if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
            QString op = c;
            ++FAt;
            if (FAt < FText.size() && (FText[FAt] == u'=' || (c == u'<' && FText[FAt] == u'>'))) {
                op += FText[FAt];
                ++FAt;
            }
            if (op == u"!")
                Fail(QStringLiteral("neznámý operátor '!'"));
            FTok.kind = Token::Op;
            FTok.text = op;
            return;
        }
        // Two quotes inside quoted text give one quote: 'it''s' reads as it's.
        if (c == u'\'') {
            QString value;
            ++FAt;
            for (;;) {
                if (FAt >= FText.size())
                    Fail(QStringLiteral("neukončený text"));
                if (FText[FAt] == u'\'') {
                    if (FAt + 1 < FText.size() && FText[FAt + 1] == u'\'') {
                        value += u'\'';
                        FAt += 2;
                        continue;
                    }
                    ++FAt;
                    break;
                }
                value += FText[FAt++];
            }
            FTok.kind = Token::Text;
            FTok.text = value;
            return;
        }
        // The name is everything up to the first ']', trimmed, so [ order date ] gives "order
        // date"; a name cannot contain ']'.
        if (c == u'[') {
            const qsizetype end = FText.indexOf(u']', FAt + 1);
            if (end < 0)
                Fail(QStringLiteral("neukončený název pole"));
            FTok.kind = Token::Name;
            FTok.text = FText.mid(FAt + 1, end - FAt - 1).trimmed();
            FTok.bracketed = true;
            FAt = end + 1;
            return;
        }
        // Digits and dots form one token, a leading dot allowed when a digit follows; "1.2.3" is
        // one token that fails conversion later, and the minus sign is a separate token.
        if (c.isDigit() || (c == u'.' && FAt + 1 < FText.size() && FText[FAt + 1].isDigit())) {
            const qsizetype start = FAt;
            while (FAt < FText.size() && (FText[FAt].isDigit() || FText[FAt] == u'.'))
                ++FAt;
            FTok.kind = Token::Number;
            FTok.text = FText.mid(start, FAt - start);
            return;
        }
        // Names start with a letter or '_' and go on with letters, digits, '_' or '$'.
        if (c.isLetter() || c == u'_') {
            const qsizetype start = FAt;
            while (FAt < FText.size() && (FText[FAt].isLetterOrNumber() || FText[FAt] == u'_' || FText[FAt] == u'$'))
                ++FAt;
            FTok.kind = Token::Name;
            FTok.text = FText.mid(start, FAt - start);
            return;
        }
        Fail(QStringLiteral("neočekávaný znak '%1'").arg(c));
    }

    // Keyword tests are guarded by this, so [and] or [null] always names a field.
    bool Bracketed() const { return FTok.bracketed; }

    std::unique_ptr<Node> Make(Node::Kind pKind)
    {
        auto n = std::make_unique<Node>();
        n->kind = pKind;
        return n;
    }

    // Left-associative: "a OR b OR c" becomes Or(Or(a, b), c); AND binds tighter because each side
    // comes from ParseAnd.
    std::unique_ptr<Node> ParseOr()
    {
        auto left = ParseAnd();
        while (!Bracketed() && IsKeyword("or")) {
            Advance();
            auto n = Make(Node::Or);
            n->a = std::move(left);
            n->b = ParseAnd();
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> ParseAnd()
    {
        auto left = ParseUnary();
        while (!Bracketed() && IsKeyword("and")) {
            Advance();
            auto n = Make(Node::And);
            n->a = std::move(left);
            n->b = ParseUnary();
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> ParseUnary()
    {
        if (!Bracketed() && IsKeyword("not")) {
            Advance();
            auto n = Make(Node::Not);
            // Recursion allows NOT NOT x; NOT covers a whole comparison, so NOT A = 1 means NOT (A
            // = 1).
            n->a = ParseUnary();
            return n;
        }
        return ParseCompare();
    }

    std::unique_ptr<Node> ParseCompare()
    {
        auto left = ParseOperand();
        // Only one operator per comparison: "A = 1 = 2" stops after the first, and ParseAll then
        // fails on the second "=".
        if (FTok.kind == Token::Op) {
            static const std::pair<const char16_t*, Node::Op> ops[] = {
                {u"=", Node::Eq}, {u"<>", Node::Ne}, {u"!=", Node::Ne}, {u"<", Node::Lt},
                {u">", Node::Gt}, {u"<=", Node::Le}, {u">=", Node::Ge}};
            std::optional<Node::Op> op;
            for (const auto& [text, value] : ops)
                if (FTok.text == QStringView(text))
                    op = value;
            if (!op)
                Fail(QStringLiteral("neznámý operátor '%1'").arg(FTok.text));
            Advance();
            auto right = ParseOperand();
            // "X = NULL" and "X <> NULL" mean IS NULL and IS NOT NULL.
            const bool rightNull = right->kind == Node::Literal && right->literal.isNull();
            if (rightNull && (*op == Node::Eq || *op == Node::Ne)) {
                auto n = Make(*op == Node::Eq ? Node::IsNull : Node::IsNotNull);
                n->a = std::move(left);
                return n;
            }
            auto n = Make(Node::Compare);
            n->op = *op;
            n->a = std::move(left);
            n->b = std::move(right);
            return n;
        }
        // Any operand is accepted here; binding later requires a field.
        if (!Bracketed() && IsKeyword("is")) {
            Advance();
            bool negate = false;
            if (!Bracketed() && IsKeyword("not")) {
                negate = true;
                Advance();
            }
            if (Bracketed() || !IsKeyword("null"))
                Fail(QStringLiteral("za IS se čeká NULL"));
            Advance();
            auto n = Make(negate ? Node::IsNotNull : Node::IsNull);
            n->a = std::move(left);
            return n;
        }
        return left;
    }

    std::unique_ptr<Node> ParseOperand()
    {
        switch (FTok.kind) {
        case Token::LParen: {
            Advance();
            auto inner = ParseOr();
            if (FTok.kind != Token::RParen)
                Fail(QStringLiteral("chybí ')'"));
            Advance();
            return inner;
        }
        case Token::Text: {
            auto n = Make(Node::Literal);
            n->literal = FTok.text;
            Advance();
            return n;
        }
        case Token::Minus:
        case Token::Number: {
            // Whitespace between tokens is skipped, so "- 5" gives -5 as well; a minus before a
            // name fails.
            const bool negative = FTok.kind == Token::Minus;
            if (negative) {
                Advance();
                if (FTok.kind != Token::Number)
                    Fail(QStringLiteral("za '-' se čeká číslo"));
            }
            auto n = Make(Node::Literal);
            const QString text = (negative ? QStringLiteral("-") : QString()) + FTok.text;
            bool ok = false;
            // "42" becomes qint64 42; "99999999999999999999" overflows toLongLong and falls to
            // double; "2.5" goes straight to double.
            if (!FTok.text.contains(u'.')) {
                const qint64 v = text.toLongLong(&ok);
                if (ok)
                    n->literal = v;
            }
            if (!ok) {
                const double v = text.toDouble(&ok);
                if (!ok)
                    Fail(QStringLiteral("neplatné číslo '%1'").arg(text));
                n->literal = v;
            }
            Advance();
            return n;
        }
        case Token::Name: {
            auto n = Make(Node::Field);
            // Unbracketed NULL, TRUE and FALSE become literals; the other keywords here mean a
            // missing operand, as in "A = 1 AND OR B".
            if (!Bracketed()) {
                if (IsKeyword("null")) {
                    n->kind = Node::Literal;
                    n->literal = QVariant();
                } else if (IsKeyword("true") || IsKeyword("false")) {
                    n->kind = Node::Literal;
                    n->literal = IsKeyword("true");
                } else if (IsKeyword("and") || IsKeyword("or") || IsKeyword("not") || IsKeyword("is")) {
                    Fail(QStringLiteral("chybí výraz před '%1'").arg(FTok.text));
                }
            }
            if (n->kind == Node::Field)
                n->name = FTok.text;
            Advance();
            return n;
        }
        // Both cases throw through Fail, so no path leaves the switch without a node.
        case Token::End:
            Fail(QStringLiteral("výraz je neúplný"));
        default:
            Fail(QStringLiteral("nečekaný text '%1'").arg(FTok.text));
        }
    }

    QString FText;
    qsizetype FAt = 0;
    Token FTok;
};

// Whether a node yields a truth value; a Field counts only once binding has set its type to
// ftBoolean.
bool IsCondition(const Node& pNode)
{
    switch (pNode.kind) {
    case Node::Or: case Node::And: case Node::Not: case Node::Compare:
    case Node::IsNull: case Node::IsNotNull: case Node::Constant:
        return true;
    case Node::Field:
        return pNode.type == ftBoolean;
    case Node::Literal:
        return pNode.literal.typeId() == QMetaType::Bool;
    }
    return false;
}

EDatabaseError BindError(const QString& pWhat)
{
    return EDatabaseError(QStringLiteral("Filtr nelze použít: %1.").arg(pWhat));
}

// Names an operand in binding errors: a field by name, a literal by value, anything else as a
// condition.
QString Describe(const Node& pNode)
{
    if (pNode.kind == Node::Field)
        return QStringLiteral("pole '%1'").arg(pNode.name);
    if (pNode.kind == Node::Literal)
        return pNode.literal.isNull() ? QStringLiteral("NULL") : QStringLiteral("hodnotu '%1'").arg(pNode.literal.toString());
    return QStringLiteral("podmínku");
}

bool IsNumeric(TFieldStorage pStorage)
{
    return pStorage == TFieldStorage::Integer || pStorage == TFieldStorage::Float;
}

// Binds children first, then checks that each operator got the operands it needs; it resolves
// names to positions and fixes each comparison's storage, changing the tree in place.
void BindNode(Node& pNode, const TDataSet& pDataSet)
{
    switch (pNode.kind) {
    case Node::Or:
    case Node::And:
        BindNode(*pNode.a, pDataSet);
        BindNode(*pNode.b, pDataSet);
        if (!IsCondition(*pNode.a) || !IsCondition(*pNode.b))
            throw BindError(QStringLiteral("AND a OR spojují jen podmínky"));
        return;
    case Node::Not:
        BindNode(*pNode.a, pDataSet);
        if (!IsCondition(*pNode.a))
            throw BindError(QStringLiteral("NOT se vztahuje jen k podmínce"));
        return;
    case Node::IsNull:
    case Node::IsNotNull:
        BindNode(*pNode.a, pDataSet);
        // IS NULL on a literal, such as "5 IS NULL", is rejected.
        if (pNode.a->kind != Node::Field)
            throw BindError(QStringLiteral("IS NULL se vztahuje jen k poli"));
        return;
    case Node::Field: {
        const TField* f = pDataSet.FindField(pNode.name);
        if (!f)
            throw BindError(QStringLiteral("pole '%1' neexistuje").arg(pNode.name));
        // Position and type are cached so evaluating a row needs no name lookup.
        pNode.field = f->Index();
        pNode.type = f->DataType();
        return;
    }
    case Node::Literal:
    case Node::Constant:
        return;
    case Node::Compare: {
        Node& a = *pNode.a;
        Node& b = *pNode.b;
        BindNode(a, pDataSet);
        BindNode(b, pDataSet);
        if (a.kind != Node::Field && a.kind != Node::Literal)
            throw BindError(QStringLiteral("porovnávat lze jen pole a hodnoty"));
        if (b.kind != Node::Field && b.kind != Node::Literal)
            throw BindError(QStringLiteral("porovnávat lze jen pole a hodnoty"));
        // Two fields: equal storage is compared directly (ftSmallint against ftLargeint both use
        // Integer); ftInteger against ftCurrency is compared as Float with numericMix; text
        // against a date raises.
        if (a.kind == Node::Field && b.kind == Node::Field) {
            const TFieldStorage sa = FieldStorageOf(a.type), sb = FieldStorageOf(b.type);
            if (sa == sb) {
                pNode.storage = sa;
            } else if (IsNumeric(sa) && IsNumeric(sb)) {
                pNode.storage = TFieldStorage::Float;
                pNode.numericMix = true;
            } else {
                throw BindError(QStringLiteral("pole '%1' (%2) nelze porovnat s polem '%3' (%4)")
                                    .arg(a.name, FieldTypeName(a.type), b.name, FieldTypeName(b.type)));
            }
            return;
        }
        // Two literals are compared once: as doubles when neither is text, so TRUE = 1 holds;
        // otherwise as text with case counted; any NULL leaves the result false for every
        // operator.
        if (a.kind == Node::Literal && b.kind == Node::Literal) {
            // Two constants: decided once here.
            const QVariant& x = a.literal;
            const QVariant& y = b.literal;
            int c = 0;
            bool known = !x.isNull() && !y.isNull();
            if (known) {
                const bool numeric = x.typeId() != QMetaType::QString && y.typeId() != QMetaType::QString;
                if (numeric)
                    c = x.toDouble() < y.toDouble() ? -1 : (x.toDouble() > y.toDouble() ? 1 : 0);
                else
                    c = x.toString().compare(y.toString());
            }
            bool r = false;
            if (known) {
                switch (pNode.op) {
                case Node::Eq: r = c == 0; break;
                case Node::Ne: r = c != 0; break;
                case Node::Lt: r = c < 0; break;
                case Node::Gt: r = c > 0; break;
                case Node::Le: r = c <= 0; break;
                case Node::Ge: r = c >= 0; break;
                }
            }
            // The node turns into a Constant and drops its children; IsCondition accepts Constant,
            // so a surrounding AND or OR still binds.
            pNode.kind = Node::Constant;
            pNode.constantResult = r;
            pNode.a.reset();
            pNode.b.reset();
            return;
        }
        // Exactly one side is a field here, on either side of the operator.
        Node& field = a.kind == Node::Field ? a : b;
        Node& literal = a.kind == Node::Field ? b : a;
        pNode.storage = FieldStorageOf(field.type);
        try {
            // Without the size limit: a longer text never equals a stored one, and cutting it
            // would make it match.
            const int size = 0;
            // The literal is converted once to the field's type, so evaluation compares cells of
            // one storage; a value the conversion rejects becomes a binding error naming both
            // sides.
            literal.cell = FromVariant(field.type, size, literal.literal, field.name);
        } catch (const EConvertError&) {
            throw BindError(QStringLiteral("%1 nelze porovnat s polem '%2' (%3)")
                                .arg(Describe(literal), field.name, FieldTypeName(field.type)));
        }
        // NULL may be compared only with a text field, where null and empty text are alike: "Name
        // < NULL" binds, "Qty < NULL" raises.
        if (literal.cell.null && pNode.storage != TFieldStorage::Text)
            throw BindError(QStringLiteral("s NULL lze porovnávat jen pomocí IS NULL"));
        return;
    }
    }
}

TCell Operand(const Node& pNode, const TFilterRow& pRow)
{
    // A literal side uses the cell prepared by binding, so this relies on Bind having run.
    return pNode.kind == Node::Field ? pRow.Cell(pNode.field) : pNode.cell;
}

bool EvalNode(const Node& pNode, const TFilterRow& pRow, bool pCaseInsensitive)
{
    switch (pNode.kind) {
    case Node::Or: return EvalNode(*pNode.a, pRow, pCaseInsensitive) || EvalNode(*pNode.b, pRow, pCaseInsensitive);
    case Node::And: return EvalNode(*pNode.a, pRow, pCaseInsensitive) && EvalNode(*pNode.b, pRow, pCaseInsensitive);
    case Node::Not: return !EvalNode(*pNode.a, pRow, pCaseInsensitive);
    // Uses the child's field position, which binding required to be a Field.
    case Node::IsNull: return pRow.Cell(pNode.a->field).null;
    case Node::IsNotNull: return !pRow.Cell(pNode.a->field).null;
    case Node::Constant: return pNode.constantResult;
    case Node::Literal: return pNode.literal.toBool();
    case Node::Field: {
        const TCell c = pRow.Cell(pNode.field);
        // A Boolean field is true when it is non-null and its integer slot is nonzero.
        return !c.null && c.i != 0;
    }
    case Node::Compare: {
        TCell x = Operand(*pNode.a, pRow);
        TCell y = Operand(*pNode.b, pRow);
        // Text compares go on with null cells so null can equal the empty text; elsewhere any null
        // makes every operator false, so "Qty <> 5" skips null rows while NOT (Qty = 5) keeps
        // them.
        if (pNode.storage != TFieldStorage::Text && (x.null || y.null))
            return false;  // an unknown number or date satisfies no comparison
        // The integer side is copied into the float slot so the Float compare sees two doubles:
        // ftInteger 3 against ftFloat 2.5 compares 3.0 with 2.5.
        if (pNode.numericMix) {
            if (FieldStorageOf(pNode.a->type) == TFieldStorage::Integer)
                x.f = double(x.i);
            if (FieldStorageOf(pNode.b->type) == TFieldStorage::Integer)
                y.f = double(y.i);
        }
        const int c = Compare(pNode.storage, x, y, pCaseInsensitive);
        switch (pNode.op) {
        case Node::Eq: return c == 0;
        case Node::Ne: return c != 0;
        case Node::Lt: return c < 0;
        case Node::Gt: return c > 0;
        case Node::Le: return c <= 0;
        case Node::Ge: return c >= 0;
        }
    }
    }
    return false;
}
} // namespace

TFilterExpression::TFilterExpression() = default;
TFilterExpression::~TFilterExpression() = default;

// Parse only builds the tree and raises on bad syntax; field names go unchecked until Bind, which
// must succeed before Evaluate.
std::unique_ptr<TFilterExpression> TFilterExpression::Parse(const QString& pText)
{
    std::unique_ptr<TFilterExpression> expr(new TFilterExpression());
    Parser parser(pText);
    expr->FRoot = parser.ParseAll();
    return expr;
}

// FBound is set only after every check passes; a throw can leave the tree partly bound, since
// BindNode changes nodes as it goes.
void TFilterExpression::Bind(const TDataSet& pDataSet, bool pCaseInsensitive)
{
    BindNode(*FRoot, pDataSet);
    if (!IsCondition(*FRoot))
        throw BindError(QStringLiteral("filtr musí být podmínka"));
    FCaseInsensitive = pCaseInsensitive;
    FBound = true;
}

bool TFilterExpression::Evaluate(const TFilterRow& pRow) const
{
    // Precondition: Bind has succeeded, since field positions and literal cells come from it.
    return EvalNode(*FRoot, pRow, FCaseInsensitive);
}
