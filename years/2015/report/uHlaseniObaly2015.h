// The 2015 packaging statement (root "F_OBL_RV"): page 1 with the reporter and who filled the
// statement in, then the pages of the one annex set the file chooses: annex 2 (reusable
// packaging), annex 3 on two sheets with the names of its lists of suppliers and customers,
// annex 4 (the simplified record), or annex 5 (the notice that the exemption conditions are
// met), and the notes. The annex tables are grids of the sixteen material keys (ten in
// annex 4) by column suffixes, every value printed as the file writes it.
#pragma once

#include "years/2015/bindings/F_OBL_RV_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TMrizka;

class TSekce1Obaly : public TSekce1
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FZaSpravnostOdpovida;
    QString FRegistracniCisloDleSeznamuOsob;
};

class THlaseniObaly2015
    : public THlaseniFormular2015<TSekce1Obaly, F_OBL_RV_2015_1::IXMLF_OBL_RV, F_OBL_RV_2015_1::TXMLF_OBL_RV, F_OBL_RV>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

    // Annex 2 ("p2_"), annex 3 on its two sheets ("p3_", "p4_") and annex 4 ("p5_").
    static const TMrizka& MrizkaPrilohy2();
    static const TMrizka& MrizkaPrilohy3List1();
    static const TMrizka& MrizkaPrilohy3List2();
    static const TMrizka& MrizkaPrilohy4();

private:
    void p_VyplnPrilohu3(TfrxReport* pReport, IXMLNode* pVyber);
    void p_VyplnOznameni(TfrxReport* pReport, IXMLNode* pOznameni);
};
