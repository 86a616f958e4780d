// Helpers of the 2021 report tests.
#include "tests/years/2021/report/Report2021Support.h"

#include "core/reader/CteckaKoren.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>

QString TZobrazeni2021::Var(const QString& pName) const
{
    // The variable must hold a quoted text: at least two characters, with a single quote at each
    // end. Otherwise the result is "<není>".
    const QString expr = Report->Variables().Get(pName);
    if (expr.size() < 2 || !expr.startsWith(QLatin1Char('\'')) || !expr.endsWith(QLatin1Char('\'')))
        return QStringLiteral("<není>");
    // Strips the outer quotes and turns each doubled quote back into one: 'O''B' gives O'B, and ''
    // gives empty text.
    return expr.mid(1, expr.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

QStringList TZobrazeni2021::ViditelneStrany() const
{
    QStringList strany;
    // Counting starts at 1, so page 0 is never listed.
    for (int i = 1; i < Report->PagesCount(); ++i)
        if (Report->Pages(i)->Visible())
            strany << Report->Pages(i)->Name();
    return strany;
}

bool TZobrazeni2021::Viditelny(const QString& pName) const
{
    TfrxComponent* object = Report->FindObject(pName);
    return object && object->Visible();
}

QString TZobrazeni2021::Text(const QString& pName) const
{
    // The cast gives null both for a missing name and for an object that is not a memo; both
    // return "<není>".
    auto* memo = dynamic_cast<TfrxMemoView*>(Report->FindObject(pName));
    return memo ? memo->Text() : QStringLiteral("<není>");
}

QStringList TZobrazeni2021::Radky(const QString& pUserName) const
{
    QStringList radky;
    TfrxDBDataset* dataset = Modul->Dataset(pUserName);
    TDataSet* tabulka = dataset ? dataset->DataSet() : nullptr;
    // A missing dataset, a missing table or a closed table all give an empty list.
    if (!tabulka || !tabulka->Active())
        return radky;
    // Walks the table from its first row to its end, which leaves the cursor at the end. Fields
    // are read in field order.
    for (tabulka->First(); !tabulka->Eof(); tabulka->Next()) {
        QStringList pole;
        for (int i = 0; i < tabulka->FieldCount(); ++i)
            pole << tabulka->Fields(i)->AsString();
        radky << pole.join(QLatin1Char('|'));
    }
    return radky;
}

QString TZobrazeni2021::Vytisteno() const
{
    QStringList texty;
    // Pages are joined by "\n", so callers can split the output into lines.
    for (int i = 0; i < Report->PreparedPages().Count(); ++i)
        texty << Report->PreparedPages().Texts(i);
    return texty.join(QLatin1Char('\n'));
}

std::optional<QString> TZobrazeni2021::Vytisteny(const QString& pName) const
{
    // Names are compared without regard to case, and the first match in page order wins.
    for (const TPreparedPage& page : Report->PreparedPages().pages)
        for (const TPreparedItem& item : page.items)
            if (item.name.compare(pName, Qt::CaseInsensitive) == 0)
                return item.text;
    return std::nullopt;
}

std::unique_ptr<TZobrazeni2021> Zobraz(const QString& pSoubor)
{
    auto z = std::make_unique<TZobrazeni2021>();
    // The file is read here only for its root name, which picks the form; the same path is loaded
    // again below.
    const TDSMzpKod kod = KorenMzpKod(NactiKorenHlaseni(pSoubor).LocalName);
    const TFormularRoku& formular = Nastaveni2021()->Formulare.at(kod);
    // The form is created bound to this module, and Init runs before the report is taken from the
    // module. Then loading, import, filling and preparing follow in that order.
    z->Hlaseni = formular.VytvorHlaseni(pSoubor, *z->Modul);
    z->Hlaseni->Init();
    z->Report = z->Modul->Report(formular.Report);
    z->Hlaseni->p_LoadXmlObject(pSoubor);
    z->Hlaseni->p_ImportDat();
    z->Hlaseni->p_VyplnReport(z->Report);
    z->Report->PrepareReport(true);
    return z;
}

QString Fixture2021(const QString& pName)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/") + pName;
}

QString TDocasnySoubor::Zapis(const QString& pName, const QString& pXml)
{
    // Writes the text as UTF-8. WriteOnly truncates the file, so a file of the same name is
    // replaced.
    const QString path = FDir.filePath(pName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(pXml.toUtf8());
    return path;
}

QString Hlaseni2021Xml(const QString& pKoren, const QString& pObsah, const QString& pVerze)
{
    // The three values are substituted in one pass: %1 is the root (used for both tags), %2 the
    // version, %3 the content. ("R", "<a/>") gives <R version="2021"
    // revision="1"><meta-info/><a/></R>.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"%2\" revision=\"1\">"
                          "<meta-info/>%3</%1>")
        .arg(pKoren, pVerze, pObsah);
}
