// The Firebird client library behind the connection classes: opened with dlopen at the
// first connection (a viewer that never opens a database never loads it), the master
// interface of the object API, and the turning of a failed call's status into EFIBError.
// Internal to platform/firebird.
#pragma once

#include "platform/firebird/FIBDatabase.h"

#include <firebird/Interface.h>

namespace FIBClient {

struct Api
{
    Firebird::IMaster* master = nullptr;
    Firebird::IProvider* provider = nullptr;
    Firebird::IUtil* util = nullptr;
    ISC_LONG (*sqlcode)(const ISC_STATUS*) = nullptr;
    void (*sqlstate)(char*, const ISC_STATUS*) = nullptr;
};

// The loaded library; raises EFIBError with a Czech text when it cannot be loaded.
const Api& Load();

// One status object for a call sequence, released at the end of the scope.
class Status
{
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &FWrapper; }
    // Raises EFIBError when the last call failed, and clears the status for the next call.
    void Check();
    bool Failed() const { return FWrapper.getState() & Firebird::IStatus::STATE_ERRORS; }
    void Clear() { FWrapper.init(); }

private:
    Firebird::IStatus* FStatus;
    Firebird::CheckStatusWrapper FWrapper;
};

// The error of a failed status (message, SQLCODE, SQLSTATE, codes and texts).
EFIBError MakeError(Firebird::IStatus* pStatus);

} // namespace FIBClient
