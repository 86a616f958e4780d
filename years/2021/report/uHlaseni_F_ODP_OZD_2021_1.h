// The 2021 report of waste traders, brokers and carriers (root "F_ODP_OZD"): one page with
// the reporter, the activities it declares and the dates on which it started, interrupted,
// resumed or ended them.
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_OZD_2021_1 {
class IXMLF_ODP_OZD;
class IXMLKrajskyUradTyp;
class IXMLIdentifikaceOhlasovateleTyp;
}

class TSekce1_ODP_OZD_2021_1 : public TSekce1_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODP_OZD_2021_1::IXMLKrajskyUradTyp* FOverovatel = nullptr;
    // Which of trader, broker and carrier the reporter declares.
    F_ODP_OZD_2021_1::IXMLIdentifikaceOhlasovateleTyp* FIdentifikaceOhlasovatele = nullptr;
};

class THlaseni_F_ODP_OZD_2021_1 : public THlaseni2021
{
public:
    explicit THlaseni_F_ODP_OZD_2021_1(const QString& pXmlSouborCesta);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    // Reads section 1 again from the current binding; a failure is shown as a warning.
    bool p_ImportDat() override;
    void p_VyplnReport(TfrxReport* pReport) override;

    TSekce1_ODP_OZD_2021_1* Sekce1() const { return Sekce1Jako<TSekce1_ODP_OZD_2021_1>(); }

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    F_ODP_OZD_2021_1::IXMLF_ODP_OZD* FXmlObjekt_DOP = nullptr;
};
