#pragma once

#include "features/capture/domain/link_metadata.h"

#include <QCoroTask>
#include <QString>

// Looks a page up on the web for its title and icon. fetch() never raises:
// every failure answers LinkMetadata::empty().
class MetadataService {
public:
    virtual ~MetadataService() = default;
    virtual QCoro::Task<LinkMetadata> fetch(QString url) = 0;
};
