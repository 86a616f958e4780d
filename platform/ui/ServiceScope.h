// Installs a service implementation for the lifetime of a scope and puts the previous
// one back afterwards; tests use it to put recorders in place of the real services.
#pragma once

template <typename Interface, Interface* (*Install)(Interface*)>
class ServiceScope
{
public:
    explicit ServiceScope(Interface& service) : FPrevious(Install(&service)) {}
    ~ServiceScope() { Install(FPrevious); }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

private:
    Interface* FPrevious;
};
