// Section 1 of a production-family report: the production, vehicle and electrical-equipment
// forms read the same elements of section 1 through bindings of the same shape, so one
// template serves them all, for reading the reporter and its parameters and for filling
// the header dialog. The boxes show the file's own texts; only the subject type,
// IČO, state, establishment designation and seat name come from the reporter's records.
#pragma once

#include "core/db/DAdbvul.h"
#include "core/util/DAText.h"
#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/fXmlHlavicka2012_prod.h"
#include "ds2012/module/uDS2012.h"
#include "platform/xml/XmlDocument.h"

// The document is moved into FDokument, and the loaded file is recorded as the imported one. The
// supplementary number is read only when a Doplnene child is actually present, because getting it
// through the binding would add it. Any Exception on the way leaves FDoplneneHlaseniCislo
// unchanged, and the root is still returned for the caller's typed use.
template <class Bound> auto TDS2012::NavazSoubor(Bound pBound) -> decltype(pBound.Root)
{
    FDokument = std::move(pBound.Document);
    FImportovanySoubor = FXmlFile;
    try {
        auto* radneDoplnene = pBound.Root->Get_Sekce1()->Get_RadneDoplneneHlaseni();
        if (ObsahujeChildNode(radneDoplnene, QStringLiteral("Doplnene")))
            FDoplneneHlaseniCislo = radneDoplnene->Get_Doplnene()->Get_EvidencniCislo();
    } catch (const Exception&) {
    }
    return pBound.Root;
}

// The values are collected into pHodnoty, a copy the caller keeps unchanged: both addresses, the
// persons of the subject choice, the establishment name, CZ-NACE and the note. They are then set
// into a freshly initialised X, and X is converted into the TSubjekt returned.
// pPritomnostPodleDeti is handed on to GetOsobyFromXml unchanged.
template <class Sekce1>
TSubjekt TDS2012::SubjektZeSekce1(Sekce1* sekce1, TDS2012SubjektSidloProvoz SidloProvoz, bool pPritomnostPodleDeti,
                                  TDS2012XsdSubjekt pHodnoty)
{
    TDS2012XsdSubjekt X;
    XsdSubjekt_Init(X);
    auto* provozovna = sekce1->Get_Provozovna();
    // JeSidlo is true only when the seat, subSidlo, is asked for.
    pHodnoty.JeSidlo = SidloProvoz == subSidlo;
    GetAdresaCrFromXml(sekce1->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       pHodnoty.sidlo_AdresaCr);
    GetAdresaCrFromXml(provozovna->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       pHodnoty.provoz_AdresaCr);
    GetOsobyFromXml(sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), pPritomnostPodleDeti, pHodnoty);
    pHodnoty.provoz_Nazev = provozovna->Get_Nazev();
    pHodnoty.CzNace = sekce1->Get_OhlasovatelOstatni()->Get_Cznace();
    pHodnoty.Poznamka = sekce1->Get_Poznamka();
    XsdSubjekt_Set(X, pHodnoty);
    TSubjekt S;
    GetSubjektFromXsdSubjekt(X, true, S);
    return S;
}

template <class Root> void TDS2012::SubParamsZKorene(Root* pRoot, const QString& pTypHlaseni, TDS2012SubParams& P)
{
    auto* sekce1 = pRoot->Get_Sekce1();
    GetVyplnilFromXml(sekce1->Get_HlaseniVyplnil(), sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), P);
    P.supTypHlaseni = pTypHlaseni;
    P.supPID = sekce1->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Get_Pid();
    P.supPoznamka = sekce1->Get_Poznamka();
    // The zero-report flag is read guarded, so an absent or unreadable value counts as false
    // instead of ending the read.
    P.supNuloveHlaseni = Hlidane([sekce1] { return sekce1->Get_Provozovna()->Get_NuloveHlaseni(); }, false);
    auto* meta = pRoot->Get_Meta_info();
    SubParams_SetUserAgent(P, meta->Get_User_agent(), meta->Get_User_agent_version(), meta->Get_Form_version());
}

// A missing root raises an Exception. A failed import into the memory table returns false before
// anything is stored. Otherwise the reporter is stored first, then its parameters from pParametry,
// then every partner of section 2 that has a readable index.
template <class Root, class FParametry>
bool TDS2012::ZacniPomocneTabulky(Root* pRoot, TDS2012Subjekt& Ohlasovatel, FParametry pParametry)
{
    if (!pRoot)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    if (!TDS2012::Import2MemTable(Ohlasovatel))
        return false;
    UlozOhlasovateleDoPomocneTabulky(Ohlasovatel);
    Ohlasovatel.subParams = pParametry();
    // The subject type is always derived here from the stored subject and the subject choice,
    // overriding whatever pParametry set.
    Ohlasovatel.subParams.supTypSubjektu =
        TypSubjektuOhlasovatele(Ohlasovatel.subjekt, pRoot->Get_Sekce1()->Get_Ohlasovatel()->Get_SpolecnostVyber());
    auto* partneri = pRoot->Get_Sekce2()->Get_PartnerSeq();
    Log(QStringLiteral("Import Partnerů (%1)").arg(partneri->Count()));
    for (int i = 0; i < partneri->Count(); ++i) {
        auto* p = partneri->Get_Item(i);
        // A partner whose index cannot be read gets -1 and is skipped. A partner that cannot be
        // stored ends the whole import with an Exception carrying an empty message.
        const qint64 index = Hlidane([p] { return static_cast<qint64>(p->Get_PartnerIndex()); }, qint64(-1));
        if (index < 0)
            continue;
        TDS2012Subjekt partner = GetSubjektFromPartner(p->Get_Partner(), index);
        if (!UlozSubjektDoPomocneTabulky(partner))
            throw Exception(QString());
    }
    return true;
}

template <class Root>
TfrmXmlHlavicka2012* NaplnHlavicku2022(TDS2012& pModul, Root* pRoot, const QString& pKodHlaseni,
                                       TDS2012HlaseniType pTyp)
{
    // The reporter first: a report whose year cannot be read raises here, before a dialog
    // exists.
    const TSubjekt E = pModul.GetSubjektFromOhlasovatel(subProvoz);
    // E, the establishment, supplies the subject type, IČO, state and establishment designation;
    // S, the seat, supplies only the seat name.
    const TSubjekt S = pModul.GetSubjektFromOhlasovatel(subSidlo);
    auto* f = new TfrmXmlHlavicka2012_prod(HlavniOkno());
    auto* sekce1 = pRoot->Get_Sekce1();
    f->edtVerze->setText(pRoot->Get_Version());
    auto* orpSop = sekce1->Get_Overovatel()->Get_OrpSop();
    // Numbers are read guarded, so an absent or malformed code leaves its box empty instead of
    // failing the dialog.
    f->edtOrpKod->setText(HlidaneCislo([orpSop] { return orpSop->Get_OrpSopKod(); }));
    f->edtOrpNazev->setText(orpSop->Get_OrpSopText());
    f->edtKodHlaseni->setText(pKodHlaseni);
    f->edtPopisHlaseni->setText(TDS2012::GetHlaseniDesc(pTyp));
    f->edtRok->setText(HlidaneCislo([sekce1] { return sekce1->Get_Rok(); }));
    auto* vyplnil = sekce1->Get_HlaseniVyplnil();
    f->edtDatum->setText(TDS2012::FormatXmlDate(vyplnil->Get_DatumVyplneni()));
    const QString evidencniCislo = sekce1->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Get_EvidencniCislo();
    // The label follows the number alone: an empty registration number shows "řádné", any other
    // shows "doplněné".
    f->edtOznaceni->setText(evidencniCislo.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    f->edtEvidencniCislo->setText(evidencniCislo);
    f->edtPoznamka->setText(sekce1->Get_Poznamka());

    // Only one choice is offered, the type derived from E and the subject choice, and it is
    // selected at index 0.
    f->SetTypySubjektu({TDS2012::TypSubjektuOhlasovatele(E, sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber())});
    f->cmbTypSubjektu->setCurrentIndex(0);

    // The IČO is padded with zeros to 8 digits, so 12345 shows as "00012345".
    f->edtIc->setText(PadLeft(QLatin1Char('0'), QString::number(E.uICO), 8));
    f->edtZeme->setText(E.uKodStat);
    f->edtProvoz->setText(TDAOznaceniProvozovny::GetOznaceni(E, false));
    f->edtNazevSidla->setText(S.uNazev1);
    f->edtNazevProvozovny->setText(sekce1->Get_Provozovna()->Get_Nazev());
    f->edtJmeno->setText(vyplnil->Get_Jmeno());
    f->edtPrijmeni->setText(vyplnil->Get_Prijmeni());
    f->edtTelefonPredvolba->setText(vyplnil->Get_Kontakt()->Get_Telefon()->Get_Predvolba());
    f->edtTelefon->setText(vyplnil->Get_Kontakt()->Get_Telefon()->Get_Cislo());
    f->edtEmail->setText(vyplnil->Get_Kontakt()->Get_Email());

    // The lambda is generic (auto*) so that the seat's and the establishment's address bindings,
    // whatever their types, share it. The ZÚJ code and postcode are read guarded because either
    // may be absent or unreadable.
    auto adresa = [](auto* pAdresa, TAEdit* pUlice, TAEdit* pObec, TAEdit* pZuj, TAEdit* pCp, TAEdit* pCo,
                     TAEdit* pPsc) {
        auto* A = pAdresa->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
        pUlice->setText(A->Get_Ulice());
        pObec->setText(A->Get_ZujNazev());
        pZuj->setText(HlidaneCislo([A] { return A->Get_ZujKod(); }));
        pCp->setText(A->Get_CisloPopisne());
        pCo->setText(A->Get_CisloOrientacni());
        pPsc->setText(HlidanyText([A] { return A->Get_Psc(); }));
    };
    adresa(sekce1->Get_Ohlasovatel()->Get_Adresa(), f->edtSidloUlice, f->edtSidloObec, f->edtSidloZuj, f->edtSidloCp,
           f->edtSidloCo, f->edtSidloPsc);
    adresa(sekce1->Get_Provozovna()->Get_Adresa(), f->edtProvozovnaUlice, f->edtProvozovnaObec, f->edtProvozovnaZuj,
           f->edtProvozovnaCp, f->edtProvozovnaCo, f->edtProvozovnaPsc);
    return f;
}
