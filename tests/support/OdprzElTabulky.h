// Test support of the electrical-equipment take-back reports of every year: section-3 items
// of a generated file and tables 2 and 3 read back the way the report's linked bands see them.
#pragma once

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

// Each row of table 2 as "SKUPINA:POCET_STRANEK_TAB3" followed by the rows of table 3 its
// link lets through, "TAB3_ID|TAB2_ID|SKUPINA|<fields>".
inline QStringList SkupinyEl(const TZobrazeni& z, std::initializer_list<const char*> pPole)
{
    QStringList radky;
    TDataSet* t2 = z.Modul->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab2"))->DataSet();
    TDataSet* t3 = z.Modul->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab3"))->DataSet();
    for (t2->First(); !t2->Eof(); t2->Next()) {
        radky << t2->FieldByName(QStringLiteral("SKUPINA"))->AsString() + ":" +
                     t2->FieldByName(QStringLiteral("POCET_STRANEK_TAB3"))->AsString();
        for (t3->First(); !t3->Eof(); t3->Next()) {
            QStringList r;
            for (const char* p : {"TAB3_ID", "TAB2_ID", "SKUPINA"})
                r << t3->FieldByName(QString::fromLatin1(p))->AsString();
            for (const char* p : pPole)
                r << t3->FieldByName(QString::fromLatin1(p))->AsString();
            radky << r.join(QLatin1Char('|'));
        }
    }
    return radky;
}

// One item of section 3: its group choice and waste items of the given numbers of balance
// rows, each row ending with pNavic (a partner reference, say).
inline QString PolozkaEl(const QString& pVyber, std::initializer_list<int> pBilance, const QString& pNavic = QString())
{
    QString odpady;
    for (int pocet : pBilance) {
        QString bilance;
        for (int i = 0; i < pocet; ++i)
            bilance += QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>2</celkoveMnozstviOdpadu>%1</bilanceSeq>").arg(pNavic);
        odpady += QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>200135</kod></katalogoveCisloOdpadu>"
                                 "%1</odpadList3Seq>")
                      .arg(bilance);
    }
    return QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>%1"
                          "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3>%2</tabulka3></tabulka2a3Seq>")
        .arg(pVyber, odpady);
}

// Per group of the prepared form: the number printed under "Počet listů tabulky č. 3" and the
// sheets that carry the head of its table 3, as "<printed>/<sheets>" (a group begins on the
// sheet of its "Tabulka č. 2").
inline QStringList ListyTabulky3(const TZobrazeni& z)
{
    QStringList skupiny;
    QString vytisteno;
    int listu = 0;
    auto uzavri = [&] {
        if (listu > 0 || !vytisteno.isEmpty())
            skupiny << vytisteno + QLatin1Char('/') + QString::number(listu);
    };
    for (int i = 1; i <= z.PocetListu(); ++i) {
        const QStringList texty = z.TextyListu(i);
        if (std::any_of(texty.begin(), texty.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Tabulka č. 2")); })) {
            uzavri();
            vytisteno.clear();
            listu = 0;
        }
        const qsizetype popis = texty.indexOf(QStringLiteral("Počet listů tabulky č. 3"));
        if (popis >= 0 && popis + 1 < texty.size()) {
            ++listu;
            vytisteno = texty.at(popis + 1);
        }
    }
    uzavri();
    return skupiny;
}

// Section 3 of two groups: the first of pRadku balance rows, each naming a partner whose long
// name makes its row grow, the second of three rows without partner.
inline QString DlouhaTabulka3El(int pRadku)
{
    const QString partner = QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><obcanObce><obecNazev>%1"
                                           "</obecNazev><iczuj>582786</iczuj></obcanObce></partner></partnerSeq>")
                                .arg(QStringLiteral("Sběrný dvůr města s dlouhým názvem ").repeated(12));
    return QStringLiteral("<sekce3>%1%2%3</sekce3>")
        .arg(PolozkaEl(QStringLiteral("SKUPINA_1"), {pRadku}, QStringLiteral("<partnerIndex>1</partnerIndex>")),
             PolozkaEl(QStringLiteral("SKUPINA_2"), {3}), partner);
}

