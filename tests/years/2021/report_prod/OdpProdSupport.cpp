/*
 * Runs one production-family report file through the 2021 form and reads back what the fill left,
 * for tests. Zobraz picks the form from the file's root element and builds the template module and
 * the form object on it. It then calls Init, fetches the report, and runs the XML binding, the
 * import, the fill and PrepareReport in that order. TZobrazeni holds the module, the form and the
 * report pointer, and its readers inspect variables, pages, dataset rows and the items of the
 * prepared pages. TSoubory and HlaseniXml produce the input files.
 */
#include "tests/years/2021/report_prod/OdpProdSupport.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "core/reader/CteckaKoren.h"
#include "years/2021/report/dReporty2021.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>
#include <stdexcept>

// The form was created against the module, so it is released first.
TZobrazeni::~TZobrazeni()
{
    Hlaseni.reset();
    Modul.reset();
}

QString TZobrazeni::Var(const QString& pName) const
{
    const QString v = Report->Variables().Get(pName);
    // A stored quoted expression such as 'O''Neil' comes back as O'Neil: the outer quotes are
    // dropped and doubled quotes are halved. Any other value, including a lone "'", is returned as
    // stored.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
        return v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return v;
}

bool TZobrazeni::Strana(int pIndex) const
{
    return Report->Pages(pIndex)->Visible();
}

QStringList TZobrazeni::Radky(const QString& pDataset, const QStringList& pPole) const
{
    QStringList radky;
    TfrxDBDataset* dataset = nullptr;
    // The last component whose user name matches without regard to case wins. A missing or
    // inactive table gives an empty list.
    for (TfrxDBDataset* d : Modul->Datasets())
        if (d->UserName().compare(pDataset, Qt::CaseInsensitive) == 0)
            dataset = d;
    TDataSet* t = dataset ? dataset->DataSet() : nullptr;
    if (!t || !t->Active())
        return radky;
    // Walks from the first record and leaves the cursor past the last one. A field FieldByName
    // cannot find is not guarded here.
    for (t->First(); !t->Eof(); t->Next()) {
        QStringList hodnoty;
        for (const QString& pole : pPole)
            hodnoty << t->FieldByName(pole)->AsString();
        radky << hodnoty.join(QStringLiteral(" | "));
    }
    return radky;
}

bool TZobrazeni::Zaskrtnuto(const QString& pName) const
{
    for (const TPreparedPage& page : Report->PreparedPages().pages)
        for (const TPreparedItem& item : page.items)
            if (item.kind == TPreparedKind::CheckBox && item.name.compare(pName, Qt::CaseInsensitive) == 0)
                return item.checked;
    // Asking for a box that is on no prepared page throws instead of reading as unchecked.
    throw std::runtime_error("no such check box");
}

QString TZobrazeni::Texty() const
{
    QStringList texty;
    for (int i = 0; i < Report->PreparedPages().Count(); ++i)
        texty << Report->PreparedPages().Texts(i);
    return texty.join(QLatin1Char('\n'));
}

std::optional<QString> TZobrazeni::Vytisteny(const QString& pName) const
{
    // The first item of any kind whose name matches is returned.
    for (const TPreparedPage& page : Report->PreparedPages().pages)
        for (const TPreparedItem& item : page.items)
            if (item.name.compare(pName, Qt::CaseInsensitive) == 0)
                return item.text;
    return std::nullopt;
}

int TZobrazeni::PocetListu() const
{
    return Report->PreparedPages().Count();
}

std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    auto z = std::make_unique<TZobrazeni>();
    // The root's local name gives the MZP code. Only the four production-family codes are
    // accepted, and any other root throws before anything is created.
    const TDSMzpKod kod = KorenMzpKod(NactiKorenHlaseni(pSoubor).LocalName);
    if (kod != F_ODP_PROD && kod != F_ODP_PROD_AV && kod != F_ODP_PROD_EL && kod != F_ODP_KOMPOST)
        throw std::runtime_error("not a production-family file");
    const TFormularRoku& formular = Nastaveni2021()->Formulare.at(kod);
    z->Modul = std::make_unique<TdmReporty2021>();
    z->Hlaseni = formular.VytvorHlaseni(pSoubor, *z->Modul);
    z->Hlaseni->Init();
    z->Report = z->Modul->Report(formular.Report);
    // As the reader does: bind again, import, fill, prepare.
    z->Hlaseni->p_LoadXmlObject(pSoubor);
    z->Hlaseni->p_ImportDat();
    z->Hlaseni->p_VyplnReport(z->Report);
    z->Report->PrepareReport();
    return z;
}

QString TSoubory::Zapis(const QString& pNazev, const QString& pObsah)
{
    // Truncate lets a later call reuse a name. The text is written as UTF-8, which agrees with the
    // header HlaseniXml writes.
    const QString cesta = FSlozka.filePath(pNazev);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write a test file");
    f.write(pObsah.toUtf8());
    return cesta;
}

QString HlaseniXml(const QString& pKoren, const QString& pObsah)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%1" inside pObsah stays literal. For
    // example, root F_ODP_PROD with body "<sekce1/>" gives the XML declaration, then <F_ODP_PROD
    // version="2021" revision="1">, the meta-info, <sekce1/> and the closing tag.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"2021\" revision=\"1\">"
                          "<meta-info><form-version>2021.1</form-version></meta-info>%2</%1>")
        .arg(pKoren, pObsah);
}
