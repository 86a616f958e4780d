// Expressions of report texts: the "[...]" parts of a text object and the values of
// report variables. An expression is parsed once into a tree and evaluated every time it
// is printed; what an evaluation yields is plain data and is never parsed again, so a value
// that contains "[" or "<" prints as it stands.
//
// Grammar: sum := unary (('+' | '-') unary)*; unary := '-' unary | primary;
// primary := integer | decimal | 'text' ('' for an apostrophe) | <reference> | reference
//          | function '(' sum {',' sum} ')' | '(' sum ')';
// reference := name | name '#' | dataset '.' "FIELD".
#pragma once

#include "platform/base/Exception.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

PLATFORM_DECLARE_EXCEPTION(EExpressionError, Exception);

struct ReportValue
{
    enum Type { Null, Int, Float, Text, Bool };
    Type type = Null;
    qint64 i = 0;
    double d = 0;
    bool b = false;
    QString s;

    static ReportValue FromInt(qint64 v) { ReportValue r; r.type = Int; r.i = v; return r; }
    static ReportValue FromFloat(double v) { ReportValue r; r.type = Float; r.d = v; return r; }
    static ReportValue FromText(QString v) { ReportValue r; r.type = Text; r.s = std::move(v); return r; }
    static ReportValue FromBool(bool v) { ReportValue r; r.type = Bool; r.b = v; return r; }

    QString ToText() const;
    // Checked state of a check box: true, a non-zero number or a "yes" word.
    bool IsTrue() const;
};

enum class SystemVariable { Page, PageAll, TotalPages, TotalPagesAll, Line };

struct ExprNode
{
    enum Kind { Constant, Variable, Field, System, Negate, Add, Subtract, Call };
    Kind kind = Constant;
    ReportValue value;           // Constant
    QString name;                // Variable, Field (dataset user name), Call (function name)
    QString field;               // Field
    SystemVariable system = SystemVariable::Page;
    std::vector<std::unique_ptr<ExprNode>> args;
};

using ExprPtr = std::shared_ptr<const ExprNode>;

// Parses one expression (the inside of "[...]" or a variable's value); EExpressionError on
// a syntax error.
ExprPtr ParseExpression(const QString& text);

// What an evaluation needs of its surroundings.
class ExprContext
{
public:
    virtual ~ExprContext();
    // `depth` counts nested variable evaluations, so that a variable defined through itself
    // ends with an error instead of recursing for ever.
    virtual ReportValue VariableValue(const QString& name, int depth) = 0;
    virtual ReportValue FieldValue(const ExprNode& node) = 0;
    virtual ReportValue SystemValue(SystemVariable variable) = 0;
};

ReportValue EvaluateExpression(const ExprNode& node, ExprContext& context, int depth = 0);

// Every name an expression refers to, for the template check.
struct ExprReferences
{
    QStringList variables;
    QList<QPair<QString, QString>> fields;   // dataset user name, field name
    QStringList functions;
    bool usesTotals = false;
};
void CollectReferences(const ExprNode& node, ExprReferences& refs);
bool IsKnownFunction(const QString& name);

// Character styles of text with simple HTML tags.
enum TextStyleBits : quint8 { tsBold = 1, tsItalic = 2, tsUnderline = 4, tsSub = 8, tsSup = 16 };

// A text object's text split into literal parts and expressions, parsed once.
struct TextSegment
{
    bool isExpression = false;
    QString text;                 // literal text (tags removed), or the expression's source
    std::vector<quint8> styles;   // per character of a literal when tags are honoured
    quint8 style = 0;             // style in force at an expression
    ExprPtr expression;           // null with a non-empty `error` when the source did not parse
    QString error;
};

struct CompiledText
{
    std::vector<TextSegment> segments;
    bool rich = false;            // some character is not in the plain style
    bool usesTotals = false;
    bool constant = true;         // no expression at all
};

CompiledText CompileText(const QString& text, bool allowExpressions, bool allowHtml);

// The text that a failed expression prints in its place.
QString ExpressionErrorText(const QString& message);
