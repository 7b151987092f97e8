#pragma once

#include <QObject>

// The shape every feature's context shares: a set of services that the
// composition root replaces as a whole (set when a library opens, emptied
// before it closes) and a signal that tells its users to look again. A
// feature declares `class XContext : public ServiceContext<XServices>` with
// Q_OBJECT, so the engine keeps one of each (see EngineContext).
class ServiceContextBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

template <class ServicesT>
class ServiceContext : public ServiceContextBase {
public:
    using Services = ServicesT;
    using ServiceContextBase::ServiceContextBase;

    const Services &services() const { return m_services; }
    void setServices(const Services &services)
    {
        m_services = services;
        emit changed();
    }

private:
    Services m_services;
};
