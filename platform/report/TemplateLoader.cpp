/*
 * Builds a TfrxReport from template XML. Loader reads the <report> root with a QXmlStreamReader
 * and does four things: it adds pages, bands and views to the report's component tree, records
 * declared datasets, variables and categories, keeps styles and lists for later elements, and
 * rejects unknown elements, attributes and values with EReportError. Placeholders {name},
 * {name.label} and {name#} are replaced from FBindings when attributes and texts are read;
 * parameters, repeat aliases and grid rows and columns fill those bindings. Repeated bodies
 * (<repeat>, <category>) are captured as raw XML and read again once per binding by pointing FCur
 * at a temporary reader; shared style sheets and fragments are read the same way. FOffsetX and
 * FOffsetY accumulate over blocks, repeats and uses and shift each view. Subreports are tied to
 * their pages only after the whole template has been read.
 */
#include "platform/report/TemplateLoader.h"

#include "platform/report/Report.h"
#include "platform/report/TemplateShared.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>

namespace {

// key is what {list} gives and label what {list.label} gives. ReadList falls back to the key when
// there is no label.
struct ListItem
{
    QString key;
    QString label;
};

// A bound placeholder. Parameters have number 0, while list bindings count from 1.
struct Binding
{
    QString key;
    QString label;
    int number = 0;   // 1-based position in its list
};

using Props = QMap<QString, QString>;

// A fault of a <use> element itself (an argument), reported at its own place only.
class EFragmentUse : public EReportError
{
public:
    using EReportError::EReportError;
};

// Attributes that describe how a view looks; styles may carry them.
const QStringList kLookAttrs = {
    QStringLiteral("size"), QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline"),
    QStringLiteral("color"), QStringLiteral("align"), QStringLiteral("valign"), QStringLiteral("wrap"),
    QStringLiteral("frame"), QStringLiteral("frameWidth"), QStringLiteral("frameColor"), QStringLiteral("fill"),
    QStringLiteral("padding"), QStringLiteral("stretch"), QStringLiteral("expr"), QStringLiteral("html")};

// Lists of names are split at runs of blanks; the expression is compiled once, not per list.
const QRegularExpression& Blanks()
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return blanks;
}

// a is taken by value, so the caller's list stays unchanged.
QStringList Concat(QStringList a, const QStringList& b)
{
    a.append(b);
    return a;
}

// The attributes every placed view accepts; AddView reads them.
const QStringList kViewAttrs = {QStringLiteral("name"), QStringLiteral("x"), QStringLiteral("y"),
                                QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("visible")};

// Loads one template into one report. Run is called once. All state (styles, lists, names,
// bindings, offsets) lives only for that load.
class Loader
{
public:
    Loader(TfrxReport& report, const QByteArray& text, const QString& source, const TParametrySablony& parametry)
        : FReport(report), FMain(text), FSource(source), FParametry(parametry)
    {
    }

    // Tokens before the root are skipped, but a DTD there is refused. Only the first element is
    // read, and it must be <report>.
    void Run()
    {
        while (!Xml().atEnd()) {
            const auto token = Xml().readNext();
            if (token == QXmlStreamReader::DTD)
                Fail(QStringLiteral("šablona nesmí obsahovat DTD"));
            if (token == QXmlStreamReader::StartElement) {
                if (Xml().name() != QLatin1String("report"))
                    Fail(QStringLiteral("kořenový prvek musí být <report>"));
                ReadReport();
                break;
            }
        }
        // Malformed XML met before or inside the root is reported through the reader's error.
        if (Xml().hasError())
            FailXml();
        // Subreports are resolved last, so one can name a page declared further down.
        ResolveSubreports();
    }

private:
    TfrxReport& FReport;
    QXmlStreamReader FMain;
    QXmlStreamReader* FCur = &FMain;   // the main reader, or that of a repeated fragment
    QString FSource;
    TParametrySablony FParametry;      // the values the template's parameters are given

    // All reading goes through Xml(), so the same code reads the main text, a repeated body or a
    // shared file, depending on FCur.
    QXmlStreamReader& Xml() const { return *FCur; }
    // Styles by name, with their base styles already merged in.
    QHash<QString, Props> FStyles;
    QHash<QString, QList<ListItem>> FLists;
    // Component names, case-folded, kept to refuse duplicates across the whole template. "data" is
    // reserved up front by ReadReport.
    QSet<QString> FNames;
    // Placeholder names in force: template parameters, repeat aliases, lists expanded by
    // ForEachBinding, and row/col inside a grid.
    QHash<QString, Binding> FBindings;
    // Millimetres added to the x and y of each view read, accumulated by <block>, <repeat> and
    // <use>.
    double FOffsetX = 0, FOffsetY = 0;
    // Pointers into the report's tree, whose pages are filled in by ResolveSubreports.
    std::vector<TfrxSubreport*> FSubreports;
    QHash<QString, QImage> FImages;   // one copy of each picture, however often it is placed

    [[noreturn]] void Fail(const QString& message) const
    {
        // The position is that of the current reader, so inside a repeated body it counts within
        // that body; ReadFragment then adds the enclosing place.
        throw EReportError(QStringLiteral("Šablona %1, řádek %2: %3").arg(FSource).arg(Xml().lineNumber()).arg(message));
    }

    [[noreturn]] void FailXml() const
    {
        Fail(QStringLiteral("chybné XML: %1").arg(Xml().errorString()));
    }

    QString Element() const { return Xml().name().toString(); }

    // --- attributes -----------------------------------------------------------------

    Props OwnAttributes(const QStringList& allowed)
    {
        Props props;
        for (const QXmlStreamAttribute& a : Xml().attributes()) {
            const QString name = a.name().toString();
            if (!allowed.contains(name))
                Fail(QStringLiteral("prvek <%1> nemá atribut \"%2\"").arg(Element(), name));
            props.insert(name, Substitute(a.value().toString()));
        }
        return props;
    }

    // Style "default" (when declared), then the named style, then the element's own values.
    Props WithStyle(const Props& own, const Props& defaults = Props())
    {
        Props merged = FStyles.value(QStringLiteral("default"));
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            merged.insert(it.key(), it.value());
        if (own.contains(QStringLiteral("style"))) {
            const QString styleName = own.value(QStringLiteral("style"));
            // A style has to be declared (or loaded from a style sheet) before the element that
            // names it.
            if (!FStyles.contains(styleName))
                Fail(QStringLiteral("neznámý styl \"%1\"").arg(styleName));
            const Props& style = FStyles[styleName];
            for (auto it = style.begin(); it != style.end(); ++it)
                merged.insert(it.key(), it.value());
        }
        for (auto it = own.begin(); it != own.end(); ++it)
            merged.insert(it.key(), it.value());
        return merged;
    }

    double Number(const Props& p, const QString& name, double def, bool required = false)
    {
        if (!p.contains(name)) {
            if (required)
                Fail(QStringLiteral("prvek <%1> potřebuje atribut \"%2\"").arg(Element(), name));
            return def;
        }
        bool ok = false;
        const double v = p.value(name).trimmed().toDouble(&ok);
        if (!ok)
            Fail(QStringLiteral("atribut \"%1\" není číslo: \"%2\"").arg(name, p.value(name)));
        return v;
    }

    QList<double> Numbers(const QString& text, const QString& name)
    {
        QList<double> values;
        for (const QString& part : text.split(Blanks(), Qt::SkipEmptyParts)) {
            bool ok = false;
            values.append(part.toDouble(&ok));
            if (!ok)
                Fail(QStringLiteral("atribut \"%1\" obsahuje \"%2\", což není číslo").arg(name, part));
        }
        return values;
    }

    bool Boolean(const Props& p, const QString& name, bool def)
    {
        if (!p.contains(name))
            return def;
        const QString v = p.value(name).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
            return false;
        Fail(QStringLiteral("atribut \"%1\" musí být true nebo false, ne \"%2\"").arg(name, p.value(name)));
    }

    QColor Color(const Props& p, const QString& name, const QColor& def)
    {
        if (!p.contains(name))
            return def;
        const QString v = p.value(name).trimmed();
        if (v == QLatin1String("none"))
            return QColor();
        QColor c = QColor::fromString(v);
        if (!c.isValid())
            Fail(QStringLiteral("atribut \"%1\" není barva: \"%2\"").arg(name, v));
        return c;
    }

    QString Required(const Props& p, const QString& name)
    {
        const QString v = p.value(name);
        if (v.trimmed().isEmpty())
            Fail(QStringLiteral("prvek <%1> potřebuje atribut \"%2\"").arg(Element(), name));
        return v;
    }

    quint8 FrameSides(const QString& text)
    {
        const QString v = text.trimmed().toLower();
        if (v == QLatin1String("all"))
            return ftAll;
        if (v == QLatin1String("none") || v.isEmpty())
            return 0;
        quint8 sides = 0;
        for (QChar c : v) {
            switch (c.unicode()) {
            case 'l': sides |= ftLeft; break;
            case 't': sides |= ftTop; break;
            case 'r': sides |= ftRight; break;
            case 'b': sides |= ftBottom; break;
            default: Fail(QStringLiteral("rámeček \"%1\": použijte all, none nebo písmena l, t, r, b").arg(text));
            }
        }
        return sides;
    }

    void ApplyFrame(const Props& p, TfrxFrame& frame)
    {
        if (p.contains(QStringLiteral("frame")))
            frame.sides = FrameSides(p.value(QStringLiteral("frame")));
        frame.width = Number(p, QStringLiteral("frameWidth"), frame.width);
        frame.color = Color(p, QStringLiteral("frameColor"), frame.color);
    }

    // --- names and placeholders -----------------------------------------------------

    // Replaces {list}, {list.label} and {list#} of bound lists; other braces stay.
    QString Substitute(const QString& text) const
    {
        if (FBindings.isEmpty() || !text.contains(QLatin1Char('{')))
            return text;
        static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)(\\.label|#)?\\}"));
        QString out;
        int last = 0;
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const auto b = FBindings.constFind(m.captured(1));
            if (b == FBindings.constEnd())
                continue;
            out += QStringView(text).mid(last, m.capturedStart() - last);
            if (m.captured(2) == QLatin1String(".label"))
                out += b->label;
            else if (m.captured(2) == QLatin1String("#"))
                out += QString::number(b->number);
            else
                out += b->key;
            last = m.capturedEnd();
        }
        out += QStringView(text).mid(last);
        return out;
    }

    // Runs `body` once per key of every list named by an unbound placeholder of `pattern`,
    // with the list bound (cartesian product, first placeholder outermost).
    void ForEachBinding(const QString& pattern, const std::function<void()>& body)
    {
        static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)(?:\\.label|#)?\\}"));
        auto it = re.globalMatch(pattern);
        while (it.hasNext()) {
            const QString list = it.next().captured(1);
            if (FBindings.contains(list))
                continue;
            if (!FLists.contains(list))
                Fail(QStringLiteral("neznámý seznam \"%1\" v \"%2\"").arg(list, pattern));
            // The remaining placeholders are handled by the recursion, so this call ends here.
            WithList(list, list, [&] { ForEachBinding(pattern, body); });
            return;
        }
        body();
    }

    void WithList(const QString& list, const QString& alias, const std::function<void()>& body)
    {
        const QList<ListItem> items = FLists.value(list);
        const bool hadAlias = FBindings.contains(alias);
        const Binding saved = FBindings.value(alias);
        for (int i = 0; i < items.size(); ++i) {
            FBindings.insert(alias, Binding{items[i].key, items[i].label, i + 1});
            if (alias != list)
                FBindings.insert(list, Binding{items[i].key, items[i].label, i + 1});
            body();
        }
        if (hadAlias)
            FBindings.insert(alias, saved);
        else
            FBindings.remove(alias);
        if (alias != list)
            FBindings.remove(list);
    }

    const QList<ListItem>& ListNamed(const QString& name)
    {
        static QList<ListItem> counted;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int n = name.mid(1).toInt(&ok);
            if (!ok || n < 1 || n > 10000)
                Fail(QStringLiteral("\"%1\" není platný počet").arg(name));
            counted.clear();
            for (int i = 1; i <= n; ++i)
                counted.append(ListItem{QString::number(i), QString::number(i)});
            return counted;
        }
        if (!FLists.contains(name))
            Fail(QStringLiteral("neznámý seznam \"%1\"").arg(name));
        return FLists[name];
    }

    void Register(TfrxComponent* component)
    {
        if (component->Name().isEmpty())
            return;
        const QString key = component->Name().toCaseFolded();
        if (FNames.contains(key))
            Fail(QStringLiteral("název \"%1\" je v šabloně dvakrát").arg(component->Name()));
        FNames.insert(key);
    }

    // --- report level ---------------------------------------------------------------

    void ReadReport()
    {
        // The template's own name is used only when the report has none yet.
        const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("doublePass")});
        if (FReport.Name().isEmpty())
            FReport.SetName(p.value(QStringLiteral("name")));
        FReport.SetDoublePass(Boolean(p, QStringLiteral("doublePass"), false));
        // Reserving "data" keeps any component from taking that name.
        FNames.insert(QStringLiteral("data"));
        // <param> elements may come only first. CheckGivenParams runs once, at the first other
        // element or at the end, so every given value is matched before anything is substituted.
        bool parametry = true;
        while (Xml().readNextStartElement()) {
            const QString e = Element();
            if (e == QLatin1String("param")) {
                if (!parametry)
                    Fail(QStringLiteral("<param> patří na začátek šablony"));
                ReadParam();
                continue;
            }
            if (parametry) {
                parametry = false;
                CheckGivenParams();
            }
            if (e == QLatin1String("style"))
                ReadStyle();
            else if (e == QLatin1String("stylesheet"))
                ReadStyleSheet();
            else if (e == QLatin1String("list"))
                ReadList();
            else if (e == QLatin1String("dataset"))
                ReadDataset();
            else if (e == QLatin1String("variables"))
                ReadVariables();
            else if (e == QLatin1String("page"))
                ReadPage();
            else if (e == QLatin1String("use"))
                ReadUse(nullptr);
            else
                Fail(QStringLiteral("neznámý prvek <%1> v <report>").arg(e));
        }
        if (parametry)
            CheckGivenParams();
    }

    // <param name [default]>: a parameter of the template, bound to the value its module gives
    // it (or its default) wherever the template reads {name}.
    void ReadParam()
    {
        const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("default")});
        const QString name = Required(p, QStringLiteral("name"));
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(name).hasMatch())
            Fail(QStringLiteral("\"%1\" není možný název parametru").arg(name));
        if (FBindings.contains(name))
            Fail(QStringLiteral("parametr \"%1\" je uveden dvakrát").arg(name));
        const auto given = FParametry.constFind(name);
        if (given == FParametry.constEnd() && !p.contains(QStringLiteral("default")))
            Fail(QStringLiteral("šabloně chybí parametr \"%1\"").arg(name));
        const QString value = given != FParametry.constEnd() ? *given : p.value(QStringLiteral("default"));
        FBindings.insert(name, Binding{value, value, 0});
        // A <param> has no content that is read.
        Xml().skipCurrentElement();
    }

    // Every value given to the template names a parameter it declares.
    void CheckGivenParams() const
    {
        for (auto it = FParametry.constBegin(); it != FParametry.constEnd(); ++it)
            if (!FBindings.contains(it.key()))
                Fail(QStringLiteral("šablona nemá parametr \"%1\"").arg(it.key()));
    }

    void ReadStyle()
    {
        Props p = OwnAttributes(Concat({QStringLiteral("name"), QStringLiteral("base")}, kLookAttrs));
        const QString name = Required(p, QStringLiteral("name"));
        Props merged;
        if (p.contains(QStringLiteral("base"))) {
            const QString base = p.value(QStringLiteral("base"));
            if (!FStyles.contains(base))
                Fail(QStringLiteral("neznámý styl \"%1\"").arg(base));
            merged = FStyles[base];
        }
        p.remove(QStringLiteral("name"));
        p.remove(QStringLiteral("base"));
        for (auto it = p.begin(); it != p.end(); ++it)
            merged.insert(it.key(), it.value());
        FStyles.insert(name, merged);
        Xml().skipCurrentElement();
    }

    void ReadList()
    {
        const Props p = OwnAttributes({QStringLiteral("name")});
        const QString name = Required(p, QStringLiteral("name"));
        if (FLists.contains(name))
            Fail(QStringLiteral("seznam \"%1\" je definován dvakrát").arg(name));
        QList<ListItem> items;
        QString words;
        while (!Xml().atEnd()) {
            const auto token = Xml().readNext();
            if (token == QXmlStreamReader::Characters) {
                words += Xml().text();
            } else if (token == QXmlStreamReader::StartElement) {
                if (Element() != QLatin1String("item"))
                    Fail(QStringLiteral("v <list> smí být jen <item>"));
                // "path" is for the code that reads the same list (ReadTemplateList).
                const Props ip = OwnAttributes({QStringLiteral("key"), QStringLiteral("label"), QStringLiteral("path")});
                const QString key = Required(ip, QStringLiteral("key"));
                QString label = ip.value(QStringLiteral("label"));
                const QString content = Xml().readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
                if (!content.isEmpty())
                    label = content;
                items.append(ListItem{key, label.isEmpty() ? key : label});
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // Words are substituted after being joined, so a parameter whose value is "x y z" adds
        // three items.
        for (const QString& word : Substitute(words).split(Blanks(), Qt::SkipEmptyParts))
            items.append(ListItem{word, word});
        if (items.isEmpty())
            Fail(QStringLiteral("seznam \"%1\" je prázdný").arg(name));
        FLists.insert(name, items);
    }

    void ReadDataset()
    {
        const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("fields")});
        TfrxDatasetDeclaration decl;
        decl.userName = Required(p, QStringLiteral("name"));
        const QString fields = p.value(QStringLiteral("fields")) + QLatin1Char(' ')
                               + Xml().readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        decl.fields = fields.split(Blanks(), Qt::SkipEmptyParts);
        for (const auto& other : FReport.DeclaredDatasets())
            if (other.userName.compare(decl.userName, Qt::CaseInsensitive) == 0)
                Fail(QStringLiteral("datový zdroj \"%1\" je deklarován dvakrát").arg(decl.userName));
        FReport.DeclaredDatasets().push_back(decl);
    }

    void ReadVariables()
    {
        OwnAttributes({});
        while (Xml().readNextStartElement()) {
            const QString e = Element();
            if (e == QLatin1String("category"))
                ReadCategory();
            else if (e == QLatin1String("var") || e == QLatin1String("vars"))
                ReadVar(QString());
            else
                Fail(QStringLiteral("neznámý prvek <%1> v <variables>").arg(e));
        }
    }

    void ReadCategory()
    {
        const Props p = OwnAttributes({QStringLiteral("name")});
        // The body is captured once, before the lists of the pattern are expanded, so it can be
        // read again for every binding.
        const QString pattern = Required(p, QStringLiteral("name"));
        // A category repeated over lists: its content is read once per key.
        const QString body = ReadInnerXml();
        ForEachBinding(pattern, [&] {
            // A category name gets a leading blank. AddVariable refuses that blank for variables,
            // which keeps categories and variables apart in one namespace.
            QString name = Substitute(pattern);
            if (!name.startsWith(QLatin1Char(' ')))
                name.prepend(QLatin1Char(' '));
            if (FReport.Variables().IndexOf(name) >= 0)
                Fail(QStringLiteral("kategorie \"%1\" je definována dvakrát").arg(name));
            FReport.Variables().AddCategory(name);
            ReadFragment(body, [&] {
                while (Xml().readNextStartElement()) {
                    const QString e = Element();
                    if (e != QLatin1String("var") && e != QLatin1String("vars"))
                        Fail(QStringLiteral("v <category> smí být jen <var> a <vars>"));
                    ReadVar(name);
                }
            });
        });
    }

    void AddVariable(const QString& category, const QString& name, const QString& value)
    {
        TfrxVariables& vars = FReport.Variables();
        if (vars.IndexOf(name) >= 0)
            Fail(QStringLiteral("proměnná \"%1\" je deklarována dvakrát").arg(name));
        if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char(' ')))
            Fail(QStringLiteral("neplatný název proměnné \"%1\"").arg(name));
        if (category.isEmpty())
            vars.Set(name, value);
        else
            vars.AddVariable(category, name, value);
    }

    void ReadVar(const QString& category)
    {
        if (Element() == QLatin1String("var")) {
            const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("value")});
            const QString pattern = Required(p, QStringLiteral("name"));
            const QString value = p.value(QStringLiteral("value"));
            // The element is skipped before the expansion, since <var> has no content to read.
            Xml().skipCurrentElement();
            ForEachBinding(pattern, [&] { AddVariable(category, Substitute(pattern), Substitute(value)); });
            return;
        }
        OwnAttributes({});
        const QString text = Xml().readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        for (const QString& pattern : text.split(Blanks(), Qt::SkipEmptyParts))
            ForEachBinding(pattern, [&] { AddVariable(category, Substitute(pattern), QString()); });
    }

    // The raw XML of the current element's content, to be read again per repetition.
    QString ReadInnerXml()
    {
        QString inner;
        QXmlStreamWriter writer(&inner);
        int depth = 0;
        while (!Xml().atEnd()) {
            const auto token = Xml().readNext();
            if (token == QXmlStreamReader::EndElement && depth == 0)
                break;
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            writer.writeCurrentToken(Xml());
        }
        if (Xml().hasError())
            FailXml();
        return inner;
    }

    // Reads `fragment` as if it stood at the current place (line numbers of errors then
    // count within the fragment, so the enclosing element's line is named too).
    void ReadFragment(const QString& fragment, const std::function<void()>& read)
    {
        const qint64 line = Xml().lineNumber();
        // Wrapping the text in <fragment> makes one document of content that may hold several
        // top-level elements or loose text. readNextStartElement then stops on the wrapper, so
        // read() walks its children.
        QXmlStreamReader reader(QStringLiteral("<fragment>") + fragment + QStringLiteral("</fragment>"));
        QXmlStreamReader* outer = FCur;
        FCur = &reader;
        reader.readNextStartElement();
        try {
            read();
        } catch (const EReportError& e) {
            // FCur is reset before rethrowing because the temporary reader goes out of scope.
            FCur = outer;
            throw EReportError(e.Message() + QStringLiteral(" (v opakovaném bloku z řádku %1)").arg(line));
        }
        FCur = outer;
        // Errors the temporary reader kept (not thrown by read) are reported after read finishes.
        if (reader.hasError())
            Fail(QStringLiteral("chybné XML: %1").arg(reader.errorString()));
    }

    // --- pages and bands ------------------------------------------------------------

    void ReadPage()
    {
        const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("orientation"), QStringLiteral("margins"),
                                       QStringLiteral("visible"), QStringLiteral("resetPageNumbers"),
                                       QStringLiteral("paper")});
        auto page = std::make_unique<TfrxReportPage>();
        page->SetName(Required(p, QStringLiteral("name")));
        const QString orientation = p.value(QStringLiteral("orientation"), QStringLiteral("portrait"));
        if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
            Fail(QStringLiteral("orientace musí být portrait nebo landscape"));
        page->landscape = orientation == QLatin1String("landscape");
        if (p.value(QStringLiteral("paper"), QStringLiteral("A4")) != QLatin1String("A4"))
            Fail(QStringLiteral("podporován je jen papír A4"));
        if (p.contains(QStringLiteral("margins"))) {
            const QList<double> m = Numbers(p.value(QStringLiteral("margins")), QStringLiteral("margins"));
            if (m.size() == 1)
                page->leftMargin = page->topMargin = page->rightMargin = page->bottomMargin = m[0];
            else if (m.size() == 2) {
                page->leftMargin = page->rightMargin = m[0];
                page->topMargin = page->bottomMargin = m[1];
            } else if (m.size() == 4) {
                page->leftMargin = m[0];
                page->topMargin = m[1];
                page->rightMargin = m[2];
                page->bottomMargin = m[3];
            } else {
                Fail(QStringLiteral("okraje: jedno, dvě nebo čtyři čísla (vlevo nahoře vpravo dole)"));
            }
        }
        page->SetVisible(Boolean(p, QStringLiteral("visible"), true));
        page->resetPageNumbers = Boolean(p, QStringLiteral("resetPageNumbers"), false);
        // The report takes ownership; raw stays for adding the page's bands and views.
        TfrxReportPage* raw = FReport.Add(std::move(page));
        Register(raw);
        while (Xml().readNextStartElement()) {
            const QString e = Element();
            if (e == QLatin1String("reportTitle") || e == QLatin1String("pageHeader") || e == QLatin1String("pageFooter")) {
                const TfrxBandKind kind = e == QLatin1String("reportTitle") ? TfrxBandKind::ReportTitle
                                          : e == QLatin1String("pageHeader") ? TfrxBandKind::PageHeader
                                                                             : TfrxBandKind::PageFooter;
                // A page may have at most one report title, page header and page footer; master
                // data bands may repeat.
                if (raw->FindBand(kind))
                    Fail(QStringLiteral("stránka smí mít jen jeden <%1>").arg(e));
                ReadBand(raw, kind);
            } else if (e == QLatin1String("masterData")) {
                ReadBand(raw, TfrxBandKind::MasterData);
            } else if (!ReadView(raw)) {
                Fail(QStringLiteral("neznámý prvek <%1> na stránce").arg(e));
            }
        }
    }

    void ReadBand(TfrxComponent* parent, TfrxBandKind kind)
    {
        const bool data = kind == TfrxBandKind::MasterData || kind == TfrxBandKind::DetailData;
        QStringList allowed = {QStringLiteral("name"), QStringLiteral("height"), QStringLiteral("stretch"),
                               QStringLiteral("visible")};
        if (data)
            allowed << QStringLiteral("dataset") << QStringLiteral("rowCount") << QStringLiteral("startNewPage");
        if (kind == TfrxBandKind::Header)
            allowed << QStringLiteral("startNewPage") << QStringLiteral("reprint");
        if (kind == TfrxBandKind::DetailData)
            allowed << QStringLiteral("link");
        const Props p = OwnAttributes(allowed);
        auto band = std::make_unique<TfrxBand>(kind);
        band->SetName(p.value(QStringLiteral("name")));
        band->height = Number(p, QStringLiteral("height"), 0, true);
        if (band->height < 0)
            Fail(QStringLiteral("výška pásu nesmí být záporná"));
        band->stretch = Boolean(p, QStringLiteral("stretch"), false);
        band->startNewPage = Boolean(p, QStringLiteral("startNewPage"), false);
        band->reprintOnNewPage = Boolean(p, QStringLiteral("reprint"), false);
        band->SetVisible(Boolean(p, QStringLiteral("visible"), true));
        band->datasetName = p.value(QStringLiteral("dataset"));
        band->rowCount = int(Number(p, QStringLiteral("rowCount"), 1));
        if (p.contains(QStringLiteral("link"))) {
            // The link must be exactly MASTER=DETAIL, so "a=b=c" and blank sides fail.
            const QStringList parts = p.value(QStringLiteral("link")).split(QLatin1Char('='));
            if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
                Fail(QStringLiteral("link má tvar POLE_HLAVNI=POLE_PODRIZENE"));
            band->linkMasterField = parts[0].trimmed();
            band->linkDetailField = parts[1].trimmed();
        }
        TfrxBand* raw = parent->Add(std::move(band));
        Register(raw);
        const double savedX = FOffsetX, savedY = FOffsetY;
        // Views inside a band are placed relative to the band, so outer offsets do not carry in.
        // They are restored once the band has been read.
        FOffsetX = FOffsetY = 0;
        while (Xml().readNextStartElement()) {
            const QString e = Element();
            // Only data bands may hold a header, a footer (one each) and nested detail bands.
            if (data && (e == QLatin1String("header") || e == QLatin1String("footer"))) {
                const TfrxBandKind k = e == QLatin1String("header") ? TfrxBandKind::Header : TfrxBandKind::Footer;
                if ((k == TfrxBandKind::Header && raw->header) || (k == TfrxBandKind::Footer && raw->footer))
                    Fail(QStringLiteral("datový pás smí mít jen jeden <%1>").arg(e));
                ReadBand(raw, k);
            } else if (data && e == QLatin1String("detailData")) {
                ReadBand(raw, TfrxBandKind::DetailData);
            } else if (!ReadView(raw)) {
                Fail(QStringLiteral("neznámý prvek <%1> v pásu").arg(e));
            }
        }
        FOffsetX = savedX;
        FOffsetY = savedY;
    }

    // --- views ----------------------------------------------------------------------

    // Reads a view element (or a construct that makes views) into `parent`; false when the
    // current element is not one.
    bool ReadView(TfrxComponent* parent)
    {
        const QString e = Element();
        if (e == QLatin1String("memo"))
            ReadMemo(parent);
        else if (e == QLatin1String("check"))
            ReadCheck(parent);
        else if (e == QLatin1String("line"))
            ReadLine(parent);
        else if (e == QLatin1String("rect"))
            ReadRect(parent);
        else if (e == QLatin1String("picture"))
            ReadPicture(parent);
        else if (e == QLatin1String("subreport"))
            ReadSubreport(parent);
        else if (e == QLatin1String("grid"))
            ReadGrid(parent);
        else if (e == QLatin1String("boxes"))
            ReadBoxes(parent);
        else if (e == QLatin1String("block"))
            ReadBlock(parent);
        else if (e == QLatin1String("repeat"))
            ReadRepeat(parent);
        else if (e == QLatin1String("use"))
            ReadUse(parent);
        else
            return false;
        return true;
    }

    template <class T> T* AddView(TfrxComponent* parent, std::unique_ptr<T> view, const Props& p,
                                  bool sizeRequired = true)
    {
        view->SetName(p.value(QStringLiteral("name")));
        // x and y are required and shifted by the current offsets. w and h are required unless the
        // caller says otherwise.
        view->SetBounds(FOffsetX + Number(p, QStringLiteral("x"), 0, true), FOffsetY + Number(p, QStringLiteral("y"), 0, true),
                        Number(p, QStringLiteral("w"), 0, sizeRequired), Number(p, QStringLiteral("h"), 0, sizeRequired));
        view->SetVisible(Boolean(p, QStringLiteral("visible"), true));
        T* raw = parent->Add(std::move(view));
        // The view is registered after it is added, so a duplicate name fails only once the view
        // is in the tree.
        Register(raw);
        return raw;
    }

    void ApplyMemoLook(const Props& p, TfrxMemoView& memo)
    {
        memo.font.size = Number(p, QStringLiteral("size"), memo.font.size);
        if (memo.font.size <= 0 || memo.font.size > 200)
            Fail(QStringLiteral("velikost písma mimo rozsah"));
        memo.font.bold = Boolean(p, QStringLiteral("bold"), false);
        memo.font.italic = Boolean(p, QStringLiteral("italic"), false);
        memo.font.underline = Boolean(p, QStringLiteral("underline"), false);
        memo.font.color = Color(p, QStringLiteral("color"), Qt::black);
        const QString align = p.value(QStringLiteral("align"), QStringLiteral("left"));
        if (align == QLatin1String("left"))
            memo.hAlign = TfrxHAlign::Left;
        else if (align == QLatin1String("center"))
            memo.hAlign = TfrxHAlign::Center;
        else if (align == QLatin1String("right"))
            memo.hAlign = TfrxHAlign::Right;
        else
            Fail(QStringLiteral("align musí být left, center nebo right"));
        const QString valign = p.value(QStringLiteral("valign"), QStringLiteral("top"));
        if (valign == QLatin1String("top"))
            memo.vAlign = TfrxVAlign::Top;
        else if (valign == QLatin1String("center"))
            memo.vAlign = TfrxVAlign::Center;
        else if (valign == QLatin1String("bottom"))
            memo.vAlign = TfrxVAlign::Bottom;
        else
            Fail(QStringLiteral("valign musí být top, center nebo bottom"));
        memo.wordWrap = Boolean(p, QStringLiteral("wrap"), true);
        ApplyFrame(p, memo.frame);
        memo.fill = Color(p, QStringLiteral("fill"), QColor());
        // padding takes one number for both directions, or two (horizontal, vertical).
        if (p.contains(QStringLiteral("padding"))) {
            const QList<double> pad = Numbers(p.value(QStringLiteral("padding")), QStringLiteral("padding"));
            if (pad.size() == 1)
                memo.paddingX = memo.paddingY = pad[0];
            else if (pad.size() == 2) {
                memo.paddingX = pad[0];
                memo.paddingY = pad[1];
            } else {
                Fail(QStringLiteral("padding: jedno nebo dvě čísla"));
            }
        }
        const QString stretch = p.value(QStringLiteral("stretch"), QStringLiteral("max"));
        if (stretch == QLatin1String("none"))
            memo.stretchMode = TfrxStretchMode::None;
        else if (stretch == QLatin1String("actual"))
            memo.stretchMode = TfrxStretchMode::Actual;
        else if (stretch == QLatin1String("max"))
            memo.stretchMode = TfrxStretchMode::MaxHeight;
        else
            Fail(QStringLiteral("stretch musí být none, actual nebo max"));
        memo.SetAllowExpressions(Boolean(p, QStringLiteral("expr"), true));
        memo.SetAllowHTMLTags(Boolean(p, QStringLiteral("html"), false));
    }

    // Text content of <memo>: blanks collapse, <br/> breaks the line, and <b>, <i>, <u>,
    // <sub>, <sup> become the tags that the text object honours.
    QString ReadMemoContent(bool preserve, bool& hasTags)
    {
        QString text;
        int depth = 0;
        while (!Xml().atEnd()) {
            const auto token = Xml().readNext();
            if (token == QXmlStreamReader::Characters) {
                text += Xml().text();
            } else if (token == QXmlStreamReader::StartElement) {
                const QString tag = Element();
                if (tag == QLatin1String("br")) {
                    text += QLatin1Char('\x01');
                } else if (tag == QLatin1String("b") || tag == QLatin1String("i") || tag == QLatin1String("u")
                           || tag == QLatin1String("sub") || tag == QLatin1String("sup")) {
                    text += QLatin1Char('<') + tag + QLatin1Char('>');
                    hasTags = true;
                } else {
                    Fail(QStringLiteral("v textu smí být jen <br/>, <b>, <i>, <u>, <sub>, <sup>"));
                }
                if (!Xml().attributes().isEmpty())
                    Fail(QStringLiteral("značka <%1> nemá atributy").arg(tag));
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                // An end tag at depth 0 belongs to the <memo> itself.
                if (depth == 0)
                    break;
                --depth;
                const QString tag = Element();
                // <br/> was already written as a break when it opened, so its end adds nothing.
                if (tag != QLatin1String("br"))
                    text += QStringLiteral("</") + tag + QLatin1Char('>');
            }
        }
        if (Xml().hasError())
            FailXml();
        if (!preserve) {
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            text.replace(blanks, QStringLiteral(" "));
            text = text.trimmed();
            text.replace(QStringLiteral(" \x01"), QStringLiteral("\x01"));
            text.replace(QStringLiteral("\x01 "), QStringLiteral("\x01"));
        }
        text.replace(QLatin1Char('\x01'), QLatin1Char('\n'));
        return Substitute(text);
    }

    static QStringList MemoAttrs()
    {
        return Concat(Concat(kViewAttrs, kLookAttrs), {QStringLiteral("style"), QStringLiteral("text"), QStringLiteral("space")});
    }

    TfrxMemoView* MakeMemo(TfrxComponent* parent, const Props& p, const QString& text)
    {
        auto memo = std::make_unique<TfrxMemoView>();
        // The look is applied before the text and before AddView places the memo.
        ApplyMemoLook(p, *memo);
        memo->SetText(text);
        return AddView(parent, std::move(memo), p);
    }

    void ReadMemo(TfrxComponent* parent)
    {
        const Props p = WithStyle(OwnAttributes(MemoAttrs()));
        bool hasTags = false;
        // space is taken only from the element, since a style never carries it.
        const bool preserve = p.value(QStringLiteral("space")) == QLatin1String("preserve");
        QString content = ReadMemoContent(preserve, hasTags);
        // The text may come from the content or from the text attribute, never both.
        if (p.contains(QStringLiteral("text"))) {
            if (!content.isEmpty())
                Fail(QStringLiteral("text je zadán atributem i obsahem"));
            content = p.value(QStringLiteral("text"));
        }
        TfrxMemoView* memo = MakeMemo(parent, p, content);
        // Formatting tags switch HTML on unless html is set by the element or its style.
        if (hasTags && !p.contains(QStringLiteral("html")))
            memo->SetAllowHTMLTags(true);
    }

    void ReadCheck(TfrxComponent* parent)
    {
        const Props own = OwnAttributes(Concat(kViewAttrs,
            {QStringLiteral("size"), QStringLiteral("mark"), QStringLiteral("checked"), QStringLiteral("frame"),
             QStringLiteral("frameWidth"), QStringLiteral("frameColor"), QStringLiteral("color"), QStringLiteral("style")}));
        // A style's "size" is a font size; the box's own "size" is its width and height.
        Props p = WithStyle(own);
        // A style's size is a font size, so it is dropped; only the element's own size sizes the
        // box.
        p.remove(QStringLiteral("size"));
        if (own.contains(QStringLiteral("size")))
            p.insert(QStringLiteral("size"), own.value(QStringLiteral("size")));
        auto box = std::make_unique<TfrxCheckBoxView>();
        const QString mark = p.value(QStringLiteral("mark"), QStringLiteral("cross"));
        if (mark == QLatin1String("cross"))
            box->checkStyle = TfrxCheckStyle::Cross;
        else if (mark == QLatin1String("check"))
            box->checkStyle = TfrxCheckStyle::Check;
        else if (mark == QLatin1String("lineCross"))
            box->checkStyle = TfrxCheckStyle::LineCross;
        else if (mark == QLatin1String("plus"))
            box->checkStyle = TfrxCheckStyle::Plus;
        else
            Fail(QStringLiteral("mark musí být cross, check, lineCross nebo plus"));
        const QString checked = p.value(QStringLiteral("checked"), QStringLiteral("true")).trimmed();
        if (checked == QLatin1String("true") || checked == QLatin1String("false"))
            box->checked = checked == QLatin1String("true");
        else
            box->expression = checked;
        box->frame.sides = ftAll;
        ApplyFrame(p, box->frame);
        box->color = Color(p, QStringLiteral("color"), Qt::black);
        Props sized = p;
        if (p.contains(QStringLiteral("size"))) {
            sized.insert(QStringLiteral("w"), p.value(QStringLiteral("size")));
            sized.insert(QStringLiteral("h"), p.value(QStringLiteral("size")));
        }
        AddView(parent, std::move(box), sized);
        Xml().skipCurrentElement();
    }

    void ReadLine(TfrxComponent* parent)
    {
        const Props p = WithStyle(OwnAttributes({QStringLiteral("name"), QStringLiteral("x1"), QStringLiteral("y1"),
            QStringLiteral("x2"), QStringLiteral("y2"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"),
            QStringLiteral("h"), QStringLiteral("width"), QStringLiteral("color"), QStringLiteral("visible"),
            QStringLiteral("style")}));
        auto line = std::make_unique<TfrxLineView>();
        Props geometry = p;
        if (p.contains(QStringLiteral("x1"))) {
            const double x1 = Number(p, QStringLiteral("x1"), 0, true), y1 = Number(p, QStringLiteral("y1"), 0, true);
            const double x2 = Number(p, QStringLiteral("x2"), 0, true), y2 = Number(p, QStringLiteral("y2"), 0, true);
            geometry.insert(QStringLiteral("x"), QString::number(x1));
            geometry.insert(QStringLiteral("y"), QString::number(y1));
            geometry.insert(QStringLiteral("w"), QString::number(x2 - x1));
            geometry.insert(QStringLiteral("h"), QString::number(y2 - y1));
        } else {
            if (!p.contains(QStringLiteral("w")) && !p.contains(QStringLiteral("h")))
                Fail(QStringLiteral("čára potřebuje x1, y1, x2, y2 nebo x, y a w či h"));
            geometry.insert(QStringLiteral("w"), p.value(QStringLiteral("w"), QStringLiteral("0")));
            geometry.insert(QStringLiteral("h"), p.value(QStringLiteral("h"), QStringLiteral("0")));
        }
        line->lineWidth = Number(p, QStringLiteral("width"), 0.2);
        line->color = Color(p, QStringLiteral("color"), Qt::black);
        AddView(parent, std::move(line), geometry);
        Xml().skipCurrentElement();
    }

    void ReadRect(TfrxComponent* parent)
    {
        const Props p = WithStyle(OwnAttributes(Concat(kViewAttrs, {QStringLiteral("frame"), QStringLiteral("frameWidth"),
            QStringLiteral("frameColor"), QStringLiteral("fill"), QStringLiteral("style")})));
        auto shape = std::make_unique<TfrxShapeView>();
        shape->frame.sides = ftAll;
        ApplyFrame(p, shape->frame);
        shape->fill = Color(p, QStringLiteral("fill"), QColor());
        AddView(parent, std::move(shape), p);
        Xml().skipCurrentElement();
    }

    void ReadPicture(TfrxComponent* parent)
    {
        const Props p = OwnAttributes(Concat(kViewAttrs, {QStringLiteral("src"), QStringLiteral("keepAspect")}));
        auto picture = std::make_unique<TfrxPictureView>();
        picture->source = Required(p, QStringLiteral("src"));
        // Pictures come from the program's own resources, never from a path on disk.
        if (!picture->source.startsWith(QLatin1String(":/")))
            Fail(QStringLiteral("obrázek musí být ze zdrojů programu (cesta začíná \":/\")"));
        auto cached = FImages.find(picture->source);
        if (cached == FImages.end())
            cached = FImages.insert(picture->source, QImage(picture->source));
        picture->image = *cached;
        if (picture->image.isNull())
            Fail(QStringLiteral("obrázek \"%1\" nelze načíst").arg(picture->source));
        picture->keepAspectRatio = Boolean(p, QStringLiteral("keepAspect"), true);
        AddView(parent, std::move(picture), p);
        Xml().skipCurrentElement();
    }

    void ReadSubreport(TfrxComponent* parent)
    {
        const Props p = OwnAttributes(Concat(kViewAttrs, {QStringLiteral("page")}));
        if (parent->Kind() != TfrxObjectKind::Band)
            Fail(QStringLiteral("<subreport> patří do pásu"));
        auto sub = std::make_unique<TfrxSubreport>();
        sub->pageName = Required(p, QStringLiteral("page"));
        FSubreports.push_back(AddView(parent, std::move(sub), p));
        Xml().skipCurrentElement();
    }

    void ResolveSubreports()
    {
        for (TfrxSubreport* sub : FSubreports) {
            sub->page = FReport.FindPage(sub->pageName);
            if (!sub->page)
                throw EReportError(QStringLiteral("Šablona %1: podsestava \"%2\" odkazuje na neexistující stránku \"%3\"")
                                       .arg(FSource, sub->Name(), sub->pageName));
        }
    }

    void ReadGrid(TfrxComponent* parent)
    {
        Props own = OwnAttributes(Concat(Concat(kViewAttrs, kLookAttrs),
            {QStringLiteral("style"), QStringLiteral("text"), QStringLiteral("rows"), QStringLiteral("cols"),
             QStringLiteral("colWidths"), QStringLiteral("rowHeights")}));
        // Substitution of {row} and {col} happens per cell, so keep the raw values; what the
        // grid is laid out by (its lists, sizes and place) takes what is bound around it now
        // (a fragment's parameters), as does its name.
        own = RawAttributes(own);
        // These attributes are substituted now with the outer bindings; the rest wait for the
        // per-cell {row} and {col}.
        for (const char* klic : {"rows", "cols", "colWidths", "rowHeights", "x", "y", "name"}) {
            const QString k = QString::fromLatin1(klic);
            if (own.contains(k))
                own.insert(k, Substitute(own.value(k)));
        }
        const Props p = WithStyle(own, {{QStringLiteral("frame"), QStringLiteral("all")}});
        const QList<ListItem> rows = ListNamed(Required(p, QStringLiteral("rows")));
        const QList<ListItem> cols = ListNamed(Required(p, QStringLiteral("cols")));
        const QList<double> widths = Numbers(Required(p, QStringLiteral("colWidths")), QStringLiteral("colWidths"));
        const QList<double> heights = Numbers(Required(p, QStringLiteral("rowHeights")), QStringLiteral("rowHeights"));
        // Example: three columns with colWidths "20 30" fail, while "20" or "20 30 25" are
        // accepted.
        if (widths.isEmpty() || (widths.size() != 1 && widths.size() != cols.size()))
            Fail(QStringLiteral("colWidths: jedna šířka, nebo jedna pro každý sloupec (%1)").arg(cols.size()));
        if (heights.isEmpty() || (heights.size() != 1 && heights.size() != rows.size()))
            Fail(QStringLiteral("rowHeights: jedna výška, nebo jedna pro každý řádek (%1)").arg(rows.size()));
        QString namePattern = p.value(QStringLiteral("name"));
        // A plain name gets "_{row}_{col}", so cells are named, e.g., T_a_1. A name that contains
        // braces is used as written.
        if (!namePattern.isEmpty() && !namePattern.contains(QLatin1Char('{')))
            namePattern += QStringLiteral("_{row}_{col}");
        const QString textPattern = p.value(QStringLiteral("text"));
        Xml().skipCurrentElement();
        const double x0 = Number(p, QStringLiteral("x"), 0, true), y0 = Number(p, QStringLiteral("y"), 0, true);
        // The cells of a column fit their texts at one size.
        std::vector<std::shared_ptr<TfrxFitGroup>> columns(cols.size());
        if (rows.size() > 1)
            for (auto& column : columns)
                column = std::make_shared<TfrxFitGroup>();
        double y = y0;
        for (int r = 0; r < rows.size(); ++r) {
            const double h = heights.size() == 1 ? heights[0] : heights[r];
            double x = x0;
            for (int c = 0; c < cols.size(); ++c) {
                const double w = widths.size() == 1 ? widths[0] : widths[c];
                // row and col are bound for this cell only and numbered from 1. Every attribute is
                // then substituted with them.
                FBindings.insert(QStringLiteral("row"), Binding{rows[r].key, rows[r].label, r + 1});
                FBindings.insert(QStringLiteral("col"), Binding{cols[c].key, cols[c].label, c + 1});
                Props cell = p;
                for (auto it = cell.begin(); it != cell.end(); ++it)
                    it.value() = Substitute(it.value());
                cell.insert(QStringLiteral("name"), Substitute(namePattern));
                // The computed cell geometry replaces the grid's own x, y, w, h. Example: x0 10
                // and widths 20 30 put the cells at 10 and 30.
                cell.insert(QStringLiteral("x"), QString::number(x, 'f', 4));
                cell.insert(QStringLiteral("y"), QString::number(y, 'f', 4));
                cell.insert(QStringLiteral("w"), QString::number(w, 'f', 4));
                cell.insert(QStringLiteral("h"), QString::number(h, 'f', 4));
                TfrxMemoView* memo = MakeMemo(parent, cell, Substitute(textPattern));
                if (columns[c]) {
                    memo->fitGroup = columns[c];
                    columns[c]->members.push_back(memo);
                }
                // Removed after each cell, so nothing read after the grid sees row or col.
                FBindings.remove(QStringLiteral("row"));
                FBindings.remove(QStringLiteral("col"));
                x += w;
            }
            y += h;
        }
    }

    // Attribute values as written (OwnAttributes substitutes the bindings in force; a grid
    // adds its own per cell).
    Props RawAttributes(const Props& substituted)
    {
        Props raw;
        for (const QXmlStreamAttribute& a : Xml().attributes())
            raw.insert(a.name().toString(), a.value().toString());
        for (auto it = substituted.begin(); it != substituted.end(); ++it)
            if (!raw.contains(it.key()))
                raw.insert(it.key(), it.value());
        return raw;
    }

    void ReadBoxes(TfrxComponent* parent)
    {
        const Props own = OwnAttributes(Concat(Concat(kViewAttrs, kLookAttrs),
            {QStringLiteral("style"), QStringLiteral("count"), QStringLiteral("chars"), QStringLiteral("var"),
             QStringLiteral("field"), QStringLiteral("gap")}));
        const Props p = WithStyle(own, {{QStringLiteral("frame"), QStringLiteral("all")},
                                        {QStringLiteral("align"), QStringLiteral("center")},
                                        {QStringLiteral("valign"), QStringLiteral("center")}});
        Xml().skipCurrentElement();
        QString source;
        // Exactly one of var and field must be given.
        if (p.contains(QStringLiteral("var")) == p.contains(QStringLiteral("field")))
            Fail(QStringLiteral("<boxes> potřebuje právě jeden z atributů var a field"));
        if (p.contains(QStringLiteral("var"))) {
            source = QLatin1Char('<') + Required(p, QStringLiteral("var")) + QLatin1Char('>');
        } else {
            const QString field = Required(p, QStringLiteral("field"));
            const int dot = field.indexOf(QLatin1Char('.'));
            // The dot must have a name on each side, so ".X" and "F." fail.
            if (dot <= 0 || dot == field.size() - 1)
                Fail(QStringLiteral("field má tvar zdroj.POLE"));
            source = QStringLiteral("<%1.\"%2\">").arg(field.left(dot), field.mid(dot + 1));
        }
        QList<int> positions;
        const bool counted = !p.contains(QStringLiteral("chars"));
        if (!counted) {
            for (double v : Numbers(p.value(QStringLiteral("chars")), QStringLiteral("chars")))
                positions.append(int(v));
        } else {
            const int count = int(Number(p, QStringLiteral("count"), 0, true));
            for (int i = 1; i <= count; ++i)
                positions.append(i);
        }
        // Between 1 and 100 boxes. Positions from chars are truncated to integers.
        if (positions.isEmpty() || positions.size() > 100)
            Fail(QStringLiteral("<boxes> potřebuje 1 až 100 políček"));
        const double x0 = Number(p, QStringLiteral("x"), 0, true);
        const double w = Number(p, QStringLiteral("w"), 0, true);
        const double gap = Number(p, QStringLiteral("gap"), 0);
        const QString name = p.value(QStringLiteral("name"));
        std::shared_ptr<TfrxBoxRow> row;
        if (counted) {
            // Boxes counted from the first character: a longer value prints whole in a
            // field over the row. Boxes of chosen positions print those characters only.
            row = std::make_shared<TfrxBoxRow>();
            row->count = int(positions.size());
        }
        for (int i = 0; i < positions.size(); ++i) {
            Props cell = p;
            // Box i starts at x0 + i·(w + gap). Example: w 5, gap 1 gives 0, 6, 12, and the
            // whole-value field is 3·6 − 1 = 17 wide.
            cell.insert(QStringLiteral("x"), QString::number(x0 + i * (w + gap), 'f', 4));
            // Named boxes get 1-based suffixes: Ico1, Ico2, and IcoCele for the whole field.
            cell.insert(QStringLiteral("name"), name.isEmpty() ? QString() : name + QString::number(i + 1));
            TfrxMemoView* box = MakeMemo(parent, cell, QStringLiteral("[Copy(%1,%2,1)]").arg(source).arg(positions[i]));
            box->boxRow = row;
            if (row && i == 0)
                row->first = box;
        }
        if (row) {
            Props field = p;
            field.insert(QStringLiteral("x"), QString::number(x0, 'f', 4));
            field.insert(QStringLiteral("w"), QString::number(positions.size() * (w + gap) - gap, 'f', 4));
            field.insert(QStringLiteral("name"), name.isEmpty() ? QString() : name + QStringLiteral("Cele"));
            row->whole = MakeMemo(parent, field, QStringLiteral("[%1]").arg(source));
            row->whole->boxRow = row;
        }
    }

    void ReadBlock(TfrxComponent* parent)
    {
        const Props p = OwnAttributes({QStringLiteral("x"), QStringLiteral("y")});
        const double savedX = FOffsetX, savedY = FOffsetY;
        FOffsetX += Number(p, QStringLiteral("x"), 0);
        FOffsetY += Number(p, QStringLiteral("y"), 0);
        while (Xml().readNextStartElement())
            if (!ReadView(parent))
                Fail(QStringLiteral("neznámý prvek <%1> v <block>").arg(Element()));
        FOffsetX = savedX;
        FOffsetY = savedY;
    }

    void ReadRepeat(TfrxComponent* parent)
    {
        const Props p = OwnAttributes({QStringLiteral("list"), QStringLiteral("as"), QStringLiteral("dx"), QStringLiteral("dy")});
        const QString list = Required(p, QStringLiteral("list"));
        const QList<ListItem> items = ListNamed(list);
        const QString alias = p.value(QStringLiteral("as"), list.startsWith(QLatin1Char('#')) ? QStringLiteral("n") : list);
        const double dx = Number(p, QStringLiteral("dx"), 0), dy = Number(p, QStringLiteral("dy"), 0);
        const QString body = ReadInnerXml();
        const double savedX = FOffsetX, savedY = FOffsetY;
        const bool hadAlias = FBindings.contains(alias);
        const Binding saved = FBindings.value(alias);
        for (int i = 0; i < items.size(); ++i) {
            FBindings.insert(alias, Binding{items[i].key, items[i].label, i + 1});
            FOffsetX = savedX + i * dx;
            FOffsetY = savedY + i * dy;
            ReadFragment(body, [&] {
                while (Xml().readNextStartElement())
                    if (!ReadView(parent))
                        Fail(QStringLiteral("neznámý prvek <%1> v <repeat>").arg(Element()));
            });
        }
        // An outer binding of the same alias is restored; otherwise the alias is removed.
        if (hadAlias)
            FBindings.insert(alias, saved);
        else
            FBindings.remove(alias);
        FOffsetX = savedX;
        FOffsetY = savedY;
    }

    // --- shared files: style sheets and fragments --------------------------------------

    QStringList FSharedOpen;   // the shared files being read, outermost first

    // Reads the shared file `relative` (named by the current source) with its root element
    // `root` current; errors name the file and line in it and the place that named it.
    void ReadShared(const QString& relative, const QString& root, const std::function<void()>& body)
    {
        const qint64 line = Xml().lineNumber();
        QString path;
        QByteArray text;
        try {
            path = ResolveSharedTemplate(FSource, relative);
            if (FSharedOpen.contains(path))
                throw EReportError(QStringLiteral("sdílený soubor %1 vkládá sám sebe").arg(path));
            text = ReadSharedTemplate(path);
        } catch (const EReportError& e) {
            // Failing here reports at the including template's position.
            Fail(e.Message());
        }
        QXmlStreamReader reader(text);
        QXmlStreamReader* outer = FCur;
        const QString outerSource = FSource;
        FCur = &reader;
        FSource = path;
        FSharedOpen.append(path);
        try {
            // Skips to the root element; a DTD before it is refused as in the main template.
            while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement)
                if (reader.tokenType() == QXmlStreamReader::DTD)
                    Fail(QStringLiteral("šablona nesmí obsahovat DTD"));
            if (reader.hasError())
                FailXml();
            if (reader.name() != root)
                Fail(QStringLiteral("kořenový prvek musí být <%1>").arg(root));
            body();
            if (reader.hasError())
                FailXml();
        } catch (const EReportError& e) {
            FCur = outer;
            FSource = outerSource;
            FSharedOpen.removeLast();
            // A fault of the <use> itself already names its own place, so it passes through
            // unannotated.
            if (dynamic_cast<const EFragmentUse*>(&e))
                throw;
            // Each enclosing shared file adds its own "included from" note, so nested includes
            // read outward.
            throw EReportError(e.Message() + QStringLiteral(" (vloženo ze šablony %1, řádek %2)").arg(outerSource).arg(line));
        }
        FCur = outer;
        FSource = outerSource;
        FSharedOpen.removeLast();
    }

    // <stylesheet src>: the styles and lists of a shared sheet, as if written here.
    void ReadStyleSheet()
    {
        const Props p = OwnAttributes({QStringLiteral("src")});
        const QString src = Required(p, QStringLiteral("src"));
        ReadShared(src, QStringLiteral("stylesheet"), [&] {
            OwnAttributes({});
            while (Xml().readNextStartElement()) {
                if (Element() == QLatin1String("style"))
                    ReadStyle();
                else if (Element() == QLatin1String("list"))
                    ReadList();
                else
                    Fail(QStringLiteral("v <stylesheet> smí být jen <style> a <list>"));
            }
        });
        // Any content of the <stylesheet> element in the including template is skipped.
        Xml().skipCurrentElement();
    }

    // <use fragment x y PARAM=...>: the objects of a fragment, moved by x and y, with its
    // parameters bound to the given values (or their defaults) and nothing else bound. At the
    // template's level (no parent) the fragment holds whole pages instead.
    void ReadUse(TfrxComponent* parent)
    {
        // Attributes are read raw because the allowed names depend on the fragment's parameters,
        // which are known only once the fragment is open. fragment, x and y are substituted with
        // the outer bindings.
        const QXmlStreamAttributes given = Xml().attributes();
        const qint64 line = Xml().lineNumber();
        const QString source = FSource;
        const QString fragment = Substitute(given.value(QStringLiteral("fragment")).toString());
        if (fragment.isEmpty())
            Fail(QStringLiteral("chybí atribut \"fragment\""));
        Props place;
        for (const QString& name : {QStringLiteral("x"), QStringLiteral("y")})
            if (given.hasAttribute(name))
                place.insert(name, Substitute(given.value(name).toString()));
        if (!parent && !place.isEmpty())
            Fail(QStringLiteral("<use> mimo stránku vkládá celé stránky a nemá atributy x a y"));
        const double savedX = FOffsetX, savedY = FOffsetY;
        FOffsetX += Number(place, QStringLiteral("x"), 0);
        FOffsetY += Number(place, QStringLiteral("y"), 0);
        // The outer bindings are saved because inside the fragment only its own parameters are
        // bound; they are restored after it.
        const QHash<QString, Binding> outerBindings = FBindings;
        // Throws EFragmentUse naming the <use> element's place, which ReadShared passes on
        // unchanged.
        const auto failAtUse = [&](const QString& message) {
            throw EFragmentUse(QStringLiteral("Šablona %1, řádek %2: %3").arg(source).arg(line).arg(message));
        };
        ReadShared(fragment, QStringLiteral("fragment"), [&] {
            OwnAttributes({});
            QHash<QString, Binding> params;
            QStringList names;
            bool bound = false;
            // Once the parameters are read: the arguments against them, then only they bound.
            const auto bind = [&] {
                for (const QXmlStreamAttribute& a : given) {
                    const QString name = a.name().toString();
                    if (name != QLatin1String("fragment") && name != QLatin1String("x") && name != QLatin1String("y")
                        && !names.contains(name))
                        failAtUse(QStringLiteral("fragment %1 nemá parametr \"%2\"").arg(fragment, name));
                }
                for (const QString& name : names) {
                    if (given.hasAttribute(name)) {
                        const QString value = Substitute(given.value(name).toString());
                        params[name] = Binding{value, value, 0};
                    } else if (!params.contains(name)) {
                        failAtUse(QStringLiteral("fragmentu %1 chybí parametr \"%2\"").arg(fragment, name));
                    }
                }
                FBindings = params;
                bound = true;
            };
            while (Xml().readNextStartElement()) {
                if (Element() != QLatin1String("param")) {
                    // The first element that is not a <param> ends the parameter list and binds
                    // it.
                    if (!bound)
                        bind();
                    // At the template's level a fragment holds only pages; inside a page or band
                    // it holds views.
                    if (!parent && Element() == QLatin1String("page"))
                        ReadPage();
                    else if (!parent)
                        Fail(QStringLiteral("fragment vložený do šablony mimo stránku smí obsahovat jen <page>, ne <%1>")
                                 .arg(Element()));
                    else if (!ReadView(parent))
                        Fail(QStringLiteral("neznámý prvek <%1> ve fragmentu").arg(Element()));
                    continue;
                }
                if (bound)
                    Fail(QStringLiteral("<param> patří na začátek fragmentu"));
                const Props p = OwnAttributes({QStringLiteral("name"), QStringLiteral("default")});
                const QString name = Required(p, QStringLiteral("name"));
                static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
                // fragment, x and y are the <use> element's own attributes, so they cannot be
                // parameter names.
                if (!identifier.match(name).hasMatch() || name == QLatin1String("fragment") || name == QLatin1String("x")
                    || name == QLatin1String("y"))
                    Fail(QStringLiteral("\"%1\" není možný název parametru").arg(name));
                if (names.contains(name))
                    Fail(QStringLiteral("parametr \"%1\" je uveden dvakrát").arg(name));
                names.append(name);
                if (p.contains(QStringLiteral("default")))
                    params[name] = Binding{p.value(QStringLiteral("default")), p.value(QStringLiteral("default")), 0};
                Xml().skipCurrentElement();
            }
            // A fragment with only parameters, or none, still has its arguments checked.
            if (!bound)
                bind();
        });
        FBindings = outerBindings;
        FOffsetX = savedX;
        FOffsetY = savedY;
        // <use> must be empty. At its end tag readNextStartElement returns false and consumes that
        // tag.
        if (Xml().readNextStartElement())
            Fail(QStringLiteral("<use> nemá obsah; parametry se zadávají atributy"));
    }
};

} // namespace

void LoadReportTemplate(TfrxReport& report, const QByteArray& text, const QString& sourceName,
                        const TParametrySablony& parametry)
{
    Loader loader(report, text, sourceName, parametry);
    // Errors leave as EReportError. Components already added before a failure stay in the report.
    loader.Run();
}
