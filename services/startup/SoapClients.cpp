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

const std::vector<const Soap::TSoapUnit*>& SoapClientUnits()
{
    // The shared register types come first: the clients register some of the shared classes
    // again and reach them from their envelopes. The reporting-service, vehicle and transport
    // units (the security header last of them), then the agenda-listing client, then the other
    // register clients follow.
    static const std::vector<const Soap::TSoapUnit*> units = {
        &uProxyCommon::Unit,
        &uHlaseniListService::Unit,
        &uHlaseniDetailService::Unit,
        &uIspopRzService::Unit,
        &uAutovrakyOnlineV6::Unit,
        &uWSDador::Unit,
        &uDAWSS::Unit,
        &uProxyIszrRppVypisAgendu::Unit,
        &uProxyIszrRobCtiPodleUdaju::Unit,
        &uProxyIszrRosCtiIco2::Unit,
        &uProxyIszrRosCtiZmeny::Unit,
        &uProxyIszrRosCtiSeznamIco2::Unit,
        &uProxyIszrRuianVyhledejPrvekAdresniMisto::Unit,
        &uProxyIszrRuianCtiAdresu2::Unit,
        &uProxyIszrAsyncVypisFronty::Unit,
        &uProxyIszrAsyncOdpovedZFronty::Unit,
        &uProxyIszrAsyncSmazatFrontu::Unit,
        &uProxyIszrRppVypisPusobnostOvm::Unit,
    };
    return units;
}

void RegisterSoapClients(Soap::TRemotableTypeRegistry& types, Soap::TInvokableClassRegistry& ports)
{
    for (const Soap::TSoapUnit* unit : SoapClientUnits())
        Soap::RegisterUnit(*unit, types, ports);
}

void RegisterSoapClients()
{
    RegisterSoapClients(Soap::RemClassRegistry(), Soap::InvRegistry());
}
