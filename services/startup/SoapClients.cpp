#include "SoapClients.h"

#include "platform/soap/Registry.h"

#include "services/registers/addresses/uProxyIszrRuianCtiAdresu2.h"
#include "services/registers/addresses/uProxyIszrRuianVyhledejPrvekAdresniMisto.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiIco2.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiSeznamIco2.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiZmeny.h"
#include "services/registers/persons/uProxyIszrRobCtiPodleUdaju.h"
#include "services/registers/queue/uProxyIszrAsyncOdpovedZFronty.h"
#include "services/registers/queue/uProxyIszrAsyncSmazatFrontu.h"
#include "services/registers/queue/uProxyIszrAsyncVypisFronty.h"
#include "services/registers/rpp/uProxyIszrRppVypisAgendu.h"
#include "services/registers/rpp/uProxyIszrRppVypisPusobnostOvm.h"
#include "services/registers/shared/uProxyCommon.h"
#include "services/reporting/uHlaseniDetailService.h"
#include "services/reporting/uHlaseniListService.h"
#include "services/reporting/uIspopRzService.h"
#include "services/transport/uDAWSS.h"
#include "services/transport/uWSDador.h"
#include "services/vehicles/uAutovrakyOnlineV6.h"

namespace {

// A client unit with its registration (which makes the port's calls and then those of its
// type registration procedures, where the unit has them).
struct TSoapClient
{
    const Soap::TSoapUnit* Unit;
    void (*Register)(Soap::TRemotableTypeRegistry&, Soap::TInvokableClassRegistry&);
};
#define SOAP_CLIENT(unit) TSoapClient{&unit::Unit, &unit::Register}

const std::vector<TSoapClient>& SoapClients()
{
    // The shared register types come first: the clients register some of the shared classes
    // again and reach them from their envelopes. The reporting-service, vehicle and transport
    // units (the security header last of them), then the agenda-listing client, then the other
    // register clients follow.
    static const std::vector<TSoapClient> clients = {
        SOAP_CLIENT(uProxyCommon),
        SOAP_CLIENT(uHlaseniListService),
        SOAP_CLIENT(uHlaseniDetailService),
        SOAP_CLIENT(uIspopRzService),
        SOAP_CLIENT(uAutovrakyOnlineV6),
        SOAP_CLIENT(uWSDador),
        SOAP_CLIENT(uDAWSS),
        SOAP_CLIENT(uProxyIszrRppVypisAgendu),
        SOAP_CLIENT(uProxyIszrRobCtiPodleUdaju),
        SOAP_CLIENT(uProxyIszrRosCtiIco2),
        SOAP_CLIENT(uProxyIszrRosCtiZmeny),
        SOAP_CLIENT(uProxyIszrRosCtiSeznamIco2),
        SOAP_CLIENT(uProxyIszrRuianVyhledejPrvekAdresniMisto),
        SOAP_CLIENT(uProxyIszrRuianCtiAdresu2),
        SOAP_CLIENT(uProxyIszrAsyncVypisFronty),
        SOAP_CLIENT(uProxyIszrAsyncOdpovedZFronty),
        SOAP_CLIENT(uProxyIszrAsyncSmazatFrontu),
        SOAP_CLIENT(uProxyIszrRppVypisPusobnostOvm),
    };
    return clients;
}
#undef SOAP_CLIENT

} // namespace

const std::vector<const Soap::TSoapUnit*>& SoapClientUnits()
{
    static const std::vector<const Soap::TSoapUnit*> units = [] {
        std::vector<const Soap::TSoapUnit*> u;
        for (const TSoapClient& client : SoapClients())
            u.push_back(client.Unit);
        return u;
    }();
    return units;
}

void RegisterSoapClients(Soap::TRemotableTypeRegistry& types, Soap::TInvokableClassRegistry& ports)
{
    for (const TSoapClient& client : SoapClients())
        client.Register(types, ports);
}

void RegisterSoapClients()
{
    RegisterSoapClients(Soap::RemClassRegistry(), Soap::InvRegistry());
}
