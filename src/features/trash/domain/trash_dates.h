#pragma once

#include "core/utils/instant.h"

#include <QLocale>
#include <QString>

// The deletion date as the trash rows show it: the locale's medium date,
// in local time.
namespace TrashDates {

QString mediumDate(Instant instant, const QLocale &locale = QLocale());

} // namespace TrashDates
