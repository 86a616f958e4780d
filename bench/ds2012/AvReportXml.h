// A generated vehicle report for the benchmarks: pOdpadu wastes in list 2 (collected
// vehicles by make) and as many in list 3, two balance rows each (partner indexes 1 to 1,000
// in turn), lists 4 and 5, and 1,000 partners, two of three Czech firms and every third a
// foreign subject.
#pragma once

#include "ProdReportXml.h"

#include <QString>

// The string is appended in document order: the fixed header and section 1, list 2 entries then
// list 3 entries inside section 2, the partner block, then sections 4 and 5. With pOdpadu 0 there
// are no waste entries, but the partners and sections 4 and 5 remain.
inline QString AvReportXml(int pOdpadu)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD_AV version=\"2016\" revision=\"1\">"
        "<meta-info><user-agent>bench</user-agent></meta-info><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2016</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Vrakoviště a.s."
        "</nazev><ic>25478963</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
        "<adresaCr><zujKod>596973</zujKod><ulice>Náměstí</ulice><psc>59401</psc><cisloPopisne>79</cisloPopisne>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><provozovna><icz><icz>CZJ00777</icz></icz>"
        "<nazev>Výrobna</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>585521</zujKod><psc>59451"
        "</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna><hlaseniVyplnil><jmeno>Marie</jmeno>"
        "</hlaseniVyplnil></sekce1><sekce2>\n");
    // Makes repeat every five wastes in list 2 (i % 5). Waste codes repeat every four in list 3 (i
    // % 4), while list 2 always uses 160104.
    const char* znacky[] = {"SKODA", "FORD", "RENAULT", "PEUGEOT", "OPEL"};
    const char* kody3[] = {"150101", "150102", "150104", "160106"};
    for (int list = 2; list <= 3; ++list)
        for (int i = 0; i < pOdpadu; ++i) {
            xml += list == 2 ? QStringLiteral("<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod>"
                                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N"
                                              "</kategorieOdpaduVyberVycet><tovarniZnackaAutovraku>%1"
                                              "</tovarniZnackaAutovraku>")
                                   .arg(QString::fromLatin1(znacky[i % 5]))
                             : QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>%1</kod>"
                                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
                                              "</kategorieOdpaduVyberVycet>")
                                   .arg(QString::fromLatin1(kody3[i % 4]));
            for (int b = 0; b < 2; ++b)
                xml += QStringLiteral("<bilanceSeq><mnozstviOdpadu><%1>%2.%3</%1></mnozstviOdpadu><kodZpusobuNakladani>"
                                      "<kod>R4</kod></kodZpusobuNakladani><partnerIndex>%4</partnerIndex>%5</bilanceSeq>")
                           .arg(b ? QStringLiteral("minus") : QStringLiteral("plus"))
                           .arg(i)
                           .arg(b + 1)
                           .arg(1 + (i + b + list) % 1000)
                           .arg(list == 2 ? QStringLiteral("<pocetKusuSesbiranychAutovraku>%1"
                                                           "</pocetKusuSesbiranychAutovraku>")
                                                .arg(1 + i % 7)
                                          : QString());
            // Closes whichever list element was opened for this waste, so the two branches must
            // stay paired with the ones above.
            xml += list == 2 ? QStringLiteral("</odpadList2Seq>\n") : QStringLiteral("</odpadList3Seq>\n");
        }
    xml += PartneriXml();
    QString radky;
    // Five rows of the section 5 handling table, one element per material plus "celkem", all with
    // the same three values.
    for (const char* r : {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce", "celkem"})
        radky += QStringLiteral("<%1><materialoveVyuziti>1.2345</materialoveVyuziti><energetickeVyuziti>2"
                                "</energetickeVyuziti><odstraneni>0.0005</odstraneni></%1>")
                     .arg(QString::fromLatin1(r));
    xml += QStringLiteral("</sekce2><sekce4><pocetAHmotnost><pocetVybranychAutovraku>1200</pocetVybranychAutovraku>"
                          "<celkovaHmotnost>1234.5625</celkovaHmotnost></pocetAHmotnost></sekce4><sekce5>"
                          "<hmotnostOdpadu><celkovaHmotnost>99.5</celkovaHmotnost><zelezneKovy>40</zelezneKovy>"
                          "<nezelezneKovy>10</nezelezneKovy><lehkaFrakce>20</lehkaFrakce><tezkaFrakce>30</tezkaFrakce>"
                          "</hmotnostOdpadu><zpusobNakladani>%1</zpusobNakladani></sekce5></F_ODP_PROD_AV>\n")
               .arg(radky);
    return xml;
}
