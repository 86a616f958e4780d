#include "tests/years/2021/report_prod/OdpProdSupport.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2021/report/dReporty2021.h"
#include "years/2021/report/uHlaseni_F_ODP_KOMPOST_2021_1.h"
#include "years/2021/report/uHlaseni_ODP_PROD_2021.h"
#include "years/2021/report/uHlaseni_ODP_PROD_AV_2021.h"
#include "years/2021/report/uHlaseni_ODP_PROD_EL_2021.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

TZobrazeni::~TZobrazeni()
{
    Hlaseni.reset();
    Modul.reset();
}

QString TZobrazeni::Var(const QString& pName) const
{
    const QString v = Report->Variables().Get(pName);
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
    for (TfrxDBDataset* d : Modul->Datasets())
        if (d->UserName().compare(pDataset, Qt::CaseInsensitive) == 0)
            dataset = d;
    TDataSet* t = dataset ? dataset->DataSet() : nullptr;
    if (!t || !t->Active())
        return radky;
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

namespace {

template <class T> std::unique_ptr<THlaseni> Nacti(std::unique_ptr<T> pHlaseni)
{
    pHlaseni->Init();
    return pHlaseni;
}

QString Koren(const QString& pSoubor)
{
    QFile f(pSoubor);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression re(QStringLiteral("<(F_[A-Z_]+)[\\s>]"));
    return re.match(QString::fromUtf8(f.readAll())).captured(1);
}

} // namespace

std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    auto z = std::make_unique<TZobrazeni>();
    z->Modul = std::make_unique<TdmReporty2021>();
    TdmReporty2021& m = *z->Modul;
    const QString koren = Koren(pSoubor);
    if (koren == QLatin1String("F_ODP_PROD")) {
        z->Hlaseni = Nacti(std::make_unique<THlaseniF_ODP_PROD_2021>(pSoubor, m.frxsetOdpProd, m.frxSetOdpProd_Kaly));
        z->Report = m.repOdpProd;
    } else if (koren == QLatin1String("F_ODP_PROD_AV")) {
        z->Hlaseni = Nacti(std::make_unique<THlaseniF_ODP_PROD_AV_2021>(pSoubor, m.frxsetOdpProd, m.frxsetOdpProdAv));
        z->Report = m.repOdpProdAv;
    } else if (koren == QLatin1String("F_ODP_PROD_EL")) {
        z->Hlaseni = Nacti(std::make_unique<THlaseniF_ODP_PROD_EL_2021>(pSoubor, m.frxsetOdpProd));
        z->Report = m.repOdpProdEl;
    } else if (koren == QLatin1String("F_ODP_KOMPOST")) {
        z->Hlaseni = Nacti(std::make_unique<THlaseni_F_ODP_KOMPOST_2021_1>(pSoubor, m.frxSetKompost, m.frxSetKompostObce));
        z->Report = m.repKompost;
    } else {
        throw std::runtime_error("not a production-family file");
    }
    // As the reader does: bind again, import, fill, prepare.
    z->Hlaseni->p_LoadXmlObject(pSoubor);
    z->Hlaseni->p_ImportDat();
    z->Hlaseni->p_VyplnReport(z->Report);
    z->Report->PrepareReport();
    return z;
}

QString TSoubory::Zapis(const QString& pNazev, const QString& pObsah)
{
    const QString cesta = FSlozka.filePath(pNazev);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write a test file");
    f.write(pObsah.toUtf8());
    return cesta;
}

QString HlaseniXml(const QString& pKoren, const QString& pObsah)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"2021\" revision=\"1\">"
                          "<meta-info><form-version>2021.1</form-version></meta-info>%2</%1>")
        .arg(pKoren, pObsah);
}
