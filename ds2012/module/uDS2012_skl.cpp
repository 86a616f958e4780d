#include "ds2012/module/uDS2012_skl.h"

#include "ds2012/module/DS2012Cteni.h"

using namespace F_ODP_SKL_2012_2;

namespace {

const QString kSkupiny = QStringLiteral("sekce4/skladky/skladkaOdpVyber");
const QString kViceskupinova = kSkupiny + QStringLiteral("/viceskupinova");

void CtiKapacity(IXMLNode* pKoren, const QString& pCesta, TDS2012SkladkaSkupina& pSkupina)
{
    pSkupina.provozovanaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/provozovanaKapacitaM3"));
    pSkupina.volnaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/volnaKapacitaM3"));
    pSkupina.planovanaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/planovanaKapacitaM3"));
}

} // namespace

TDS2012_skl::TDS2012_skl(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDS2012Ramec2012({"F_ODP_SKL", hlasSkl}, pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_skl::~TDS2012_skl() = default;

void TDS2012_skl::NavazDokument(bool pNovy)
{
    Xml_F_ODP_SKL = Prevezmi(pNovy ? NewF_ODP_SKL() : LoadF_ODP_SKL(FXmlFile));
}

TDS2012Skladka TDS2012_skl::GetSkladkaFromSekce4(const TSubjekt& Ohlasovatel)
{
    IXMLNode* K = Koren();
    const auto text = [K](const QString& pCesta) { return TextCesty(K, pCesta); };
    TDS2012Skladka L;
    L.idSub = Ohlasovatel.uIdSub;
    L.poradCis = 1;
    L.mistoObec = text(QStringLiteral("sekce2/mistoUmisteniSkladky/obec"));
    L.mistoZuj = text(QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"));
    L.majitel.Clear();
    bool ok = false;
    const int ico = text(QStringLiteral("sekce3/majitel/majitel/ic")).trimmed().toInt(&ok);
    L.majitel.uICO = ok ? ico : 0;
    L.kodSkladky = text(QStringLiteral("sekce4/kodSkladky"));
    L.identifikacniKodSkladky = text(QStringLiteral("sekce4/identifikacniKodSkladky"));
    L.rokPredpokladanehoZahajeniProvozu = text(QStringLiteral("sekce4/rokPredpokladanehoZahajeniProvozu"));
    L.mistniNazevSkladky = text(QStringLiteral("sekce4/mistniNazevSkladky"));
    L.ukonceniProvozu = text(QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"));
    L.plynJeOdcerpavan = MaPotomkyCesta(K, QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan"));
    L.plynJeVyuzivanPopis =
        text(QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet"));
    L.plynJeVyuzivanPopisJiny =
        text(QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny"));
    L.rekultivaceTerminUkonceni = text(QStringLiteral("sekce4/rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"));
    L.uzavrenaOpetovneZahajeni =
        text(QStringLiteral("sekce4/skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"));
    L.financniRezerva = text(QStringLiteral("sekce4/stavFinancniRezervy"));
    if (MaPotomkyCesta(K, kViceskupinova)) {
        L.skupinaStandard.kodSkupiny.clear();
        for (const auto& [prvek, skupina, kod] : {std::tuple{"sio", &L.skupinaSIO, "S-IO"},
                                                  std::tuple{"soo", &L.skupinaSOO, "S-OO"},
                                                  std::tuple{"sno", &L.skupinaSNO, "S-NO"}}) {
            const QString je = kViceskupinova + QLatin1Char('/') + prvek + QStringLiteral("/je");
            if (!MaPotomkyCesta(K, je))
                continue;
            skupina->kodSkupiny = QString::fromLatin1(kod);
            CtiKapacity(K, je + QStringLiteral("/kapacita"), *skupina);
        }
    } else {
        L.skupinaStandard.kodSkupiny = text(kSkupiny + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
        CtiKapacity(K, kSkupiny + QStringLiteral("/standardni/skladkaOdpKapacita"), L.skupinaStandard);
    }
    const QString ostatni = QStringLiteral("sekce4/skladkyOstatni/skladkaOdpKapacita");
    if (MaPotomkyCesta(K, ostatni)) {
        L.skupinaOstatni.kodSkupiny.clear();
        CtiKapacity(K, ostatni, L.skupinaOstatni);
    }
    return L;
}
