// Writing section 1 of a production-family export (TDS2012Sekce1Export, read by
// TDS2012::NactiSekci1Exportu) into a form's binding: the forms' section-1 types differ only
// in the establishment's identifiers, which the form writes itself (pIdentifikatory).
#pragma once

#include "ds2012/bindings/F_ODP_common_2022_12.h"
#include "ds2012/bindings/common_2022_1.h"
#include "ds2012/module/uDS2012.h"

// Only the Czech-address branch of the address choice is written. The ZÚJ code and name are always
// written, and the postcode only when ZapsatPsc is set. Street, descriptive number and orientation
// number are written only when non-empty, so an empty value sets nothing.
inline void ZapisAdresuExportu(common_2022_1::IXMLAdresaTyp* pAdresa, const TDS2012AdresaExport& A)
{
    common_2022_1::IXMLAdresaCrTyp* x = pAdresa->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    x->Set_ZujKod(A.ZujKod);
    x->Set_ZujNazev(A.ZujNazev);
    if (A.ZapsatPsc)
        x->Set_Psc(A.Psc);
    if (!A.Ulice.isEmpty())
        x->Set_Ulice(A.Ulice);
    if (!A.CisloPopisne.isEmpty())
        x->Set_CisloPopisne(A.CisloPopisne);
    if (!A.CisloOrientacni.isEmpty())
        x->Set_CisloOrientacni(A.CisloOrientacni);
}

// The elements in the order of the schema; pOhlasovatelOstatniCznace: whether the reporter's
// CZ-NACE code is written (not for an operating unit, whose value is empty anyway).
// pPoPid: what the form writes below "provozovnaOstatni" after the PID (section 1 as the
// argument).
template <class Sekce1, class FIdentifikatory, class FPoPid>
void ZapisSekci1Exportu(Sekce1* s, const TDS2012Sekce1Export& S, FIdentifikatory pIdentifikatory, FPoPid pPoPid)
{
    // A non-empty registration number marks a supplementary report. Otherwise Get_Radne is called
    // for its effect alone: getting through the binding adds the element and so chooses the
    // regular branch.
    if (!S.DoplneneCislo.isEmpty())
        s->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Set_EvidencniCislo(S.DoplneneCislo);
    else
        s->Get_RadneDoplneneHlaseni()->Get_Radne();
    s->Set_Rok(static_cast<std::uint32_t>(S.Rok));
    auto* orpSop = s->Get_Overovatel()->Get_OrpSop();
    // The code is trimmed and parsed as unsigned, so " 1234 " gives 1234; a text that is no such
    // number gives 0, as QString::toUInt does on failure.
    orpSop->Set_OrpSopKod(S.OrpSopKod.trimmed().toUInt());
    orpSop->Set_OrpSopText(S.OrpSopText);
    // The call's result is unused; it is made so that the element is added after Overovatel, in
    // the schema's order.
    s->Get_OverovatelOstatni();

    auto* vyber = s->Get_Ohlasovatel()->Get_SpolecnostVyber();
    // Each case fills its own branch of the subject choice with the fields that branch has; for
    // example, only the natural person gets a first name and surname.
    switch (S.Osoba) {
    case TDS2012Sekce1Export::Zahranicni: {
        auto* o = vyber->Get_ZahranicniOsoba();
        o->Set_KodZeme(S.KodZeme);
        o->Set_NazevZeme(S.NazevZeme);
        o->Set_Nazev(S.Nazev);
        o->Set_IdentifikacniCislo(S.IdentifikacniCislo);
        break;
    }
    case TDS2012Sekce1Export::BezIc: {
        auto* o = vyber->Get_PravnickaOsobaBezIc();
        o->Set_Nazev(S.Nazev);
        o->Set_IdentifikacniCislo(S.IdentifikacniCislo);
        break;
    }
    case TDS2012Sekce1Export::Fyzicka: {
        auto* o = vyber->Get_FyzickaOsobaPodnikajici();
        o->Get_Osoba()->Set_Jmeno(S.Jmeno);
        o->Get_Osoba()->Set_Prijmeni(S.Prijmeni);
        o->Set_Nazev(S.Nazev);
        o->Set_Ic(S.Ic);
        break;
    }
    case TDS2012Sekce1Export::Pravnicka: {
        auto* o = vyber->Get_PravnickaOsoba();
        o->Set_Ic(S.Ic);
        o->Set_Nazev(S.Nazev);
        break;
    }
    }
    // The seat's address follows the subject choice, keeping the elements in schema order.
    ZapisAdresuExportu(s->Get_Ohlasovatel()->Get_Adresa(), S.Sidlo);
    s->Get_OhlasovatelOstatni()->Set_Orp(S.Orp);
    if (!S.Cznace.isEmpty())
        s->Get_OhlasovatelOstatni()->Set_Cznace(S.Cznace);

    auto* provozovna = s->Get_Provozovna();
    // The zero-report flag is always written false for an export.
    provozovna->Set_NuloveHlaseni(false);
    // The form writes its establishment identifiers here, after the flag and before the name, so
    // they fall into place in schema order.
    pIdentifikatory(provozovna);
    provozovna->Set_Nazev(S.ProvozovnaNazev);
    ZapisAdresuExportu(provozovna->Get_Adresa(), S.Provozovna);
    provozovna->Set_Orp(S.ProvozovnaOrp);
    // The PID is written only when non-empty, but pPoPid runs in either case, so the form's
    // elements follow the PID or stand without it.
    if (!S.Pid.isEmpty())
        s->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Set_Pid(S.Pid);
    pPoPid(s);

    auto* vyplnil = s->Get_HlaseniVyplnil();
    vyplnil->Set_Jmeno(S.VyplnilJmeno);
    vyplnil->Set_Prijmeni(S.VyplnilPrijmeni);
    auto* kontakt = vyplnil->Get_Kontakt();
    kontakt->Set_Email(S.Email);
    kontakt->Get_Telefon()->Set_Predvolba(S.TelPred);
    kontakt->Get_Telefon()->Set_Cislo(S.Telefon);
    // Fax and mobile are written only when their number is non-empty; a prefix without a number is
    // dropped.
    if (!S.Fax.isEmpty()) {
        kontakt->Get_Fax()->Set_Predvolba(S.FaxPred);
        kontakt->Get_Fax()->Set_Cislo(S.Fax);
    }
    if (!S.Mobil.isEmpty()) {
        kontakt->Get_Mobil()->Set_Predvolba(S.MobilPred);
        kontakt->Get_Mobil()->Set_Cislo(S.Mobil);
    }
    vyplnil->Set_DatumVyplneni(S.DatumVyplneni);
    if (!S.Poznamka.isEmpty())
        s->Set_Poznamka(S.Poznamka);
}

// For forms that write nothing after the PID, this overload passes a callback that does nothing.
template <class Sekce1, class FIdentifikatory>
void ZapisSekci1Exportu(Sekce1* s, const TDS2012Sekce1Export& S, FIdentifikatory pIdentifikatory)
{
    ZapisSekci1Exportu(s, S, pIdentifikatory, [](Sekce1*) {});
}
