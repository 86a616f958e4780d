// Every 2021 fixture through its form: the fillers set only variables their templates
// declare, look up only objects that exist and fill no field that nothing prints; their
// prepared pages match the golden pages. And the check itself fails on a misspelt variable
// or object name and on a filled field printed nowhere.
#include "tests/support/FormContract.h"
#include "tests/support/TestovaciRocnik.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A filler with a misspelt variable, an object its template lacks and a field it fills
// that its template does not print.
class THlaseniPreklep : public THlaseni
{
public:
    using THlaseni::THlaseni;
    void p_VyplnReport(TfrxReport* pReport) override
    {
        p_VymazPromenneReportu(pReport);
        pReport->Variables().Set(QStringLiteral("nazev"), QStringLiteral("'A'"));
        pReport->Variables().Set(QStringLiteral("nazve"), QStringLiteral("'B'"));
        if (TfrxComponent* memo = pReport->FindObject(QStringLiteral("MEMNAZEV")))
            memo->SetVisible(true);
        if (TfrxComponent* memo = pReport->FindObject(QStringLiteral("memNazevFirmy")))
            memo->SetVisible(false);
        // A table the template prints nothing of: its filled field is a loss, its row key
        // and its empty field are not.
        auto* tabulka = new TClientDataSet();
        for (const char* pole : {"ID", "MNOZSTVI", "POZNAMKA"})
            tabulka->FieldDefs().Add(QLatin1String(pole), ftString, 20);
        tabulka->CreateDataSet();
        tabulka->Append();
        tabulka->Fields(0)->SetAsString(QStringLiteral("1"));
        tabulka->Fields(1)->SetAsString(QStringLiteral("12,5"));
        tabulka->Post();
        pReport->FindDataset(QStringLiteral("frxSetProd"))->SetDataSet(tabulka);
    }
};

} // namespace

TEST(Contract2021, EveryFixtureSetsOnlyDeclaredNames)
{
    const QStringList table = CheckFormContracts(Nastaveni2021(), QStringLiteral(TRALVIN_TEST_FIXTURES "/2021"), {}, QStringLiteral("2021"));
    const QStringList expected = {
        "F_OBL_AOS.xml | repOBL_AOS | -",
        "F_OBL_AOS_ctvrtleti.xml | repOBL_AOS | -",
        "F_OBL_RV.xml | repOBL_RV | -",
        "F_OBL_RV_oznameni.xml | repOBL_RV | -",
        "F_OBL_RV_varianty.xml | repOBL_RV | -",
        "F_OBL_RV_zjednodusena.xml | repOBL_RV | -",
        "F_ODPRZ_BAT.xml | repODPRZ_BAT | -",
        "F_ODPRZ_EL.xml | repODPRZ_EL | -",
        "F_ODPRZ_PNEU.xml | repODPRZ_PNEU | -",
        "F_ODP_KOMPOST.xml | repKompost | -",
        "F_ODP_KOMPOST_bez_obci.xml | repKompost | -",
        "F_ODP_OZD.xml | repODP_OZD | -",
        "F_ODP_OZD_dopravce.xml | repODP_OZD | -",
        "F_ODP_PROD.xml | repOdpProd | -",
        "F_ODP_PROD_AV.xml | repOdpProdAv | -",
        "F_ODP_PROD_EL.xml | repOdpProdEl | -",
        "F_ODP_PROD_skladka_standardni.xml | repOdpProd | -",
        "F_ODP_ZARIZENI.xml | repZarizeni | -",
        "F_ODP_ZARIZENI_541_2020.xml | repZarizeni541 | -",
        "F_ODP_ZARIZENI_par33b.xml | repZarizeni | -",
    };
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST(Contract2021, CheckFailsOnAMisspeltVariableOrObjectAndAnUnprintedField)
{
    QTemporaryDir slozka;
    QFile soubor(slozka.filePath(QStringLiteral("preklep.xml")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(TestovaciHlaseniXml());
    soubor.close();

    auto nastaveni = std::make_shared<TNastaveniRoku>(*TestovaciNastaveni());
    nastaveni->Formulare[F_ODP_PROD].VytvorHlaseni = [](const QString& pXml, TReportDataModule&) {
        return std::make_unique<THlaseniPreklep>(pXml);
    };
    QStringList table;
    EXPECT_NONFATAL_FAILURE(table = CheckFormContracts(nastaveni, slozka.path()),
                            "preklep.xml | repProd | variable nazve, object memNazevFirmy, field frxSetProd.MNOZSTVI");
    EXPECT_EQ(table.size(), 1);

    // The same file with the test year's own filler keeps the contract; a known gap that
    // has closed fails, so that its line goes.
    EXPECT_EQ(CheckFormContracts(TestovaciNastaveni(), slozka.path()).join(QLatin1Char('\n')).toStdString(),
              "preklep.xml | repProd | -");
    EXPECT_NONFATAL_FAILURE(CheckFormContracts(TestovaciNastaveni(), slozka.path(), {QStringLiteral("preklep.xml | repProd | object x")}),
                            "known gap no longer occurs: preklep.xml | repProd | object x");
}
