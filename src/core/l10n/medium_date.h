#pragma once

#include "core/utils/instant.h"

#include <QLocale>
#include <QString>

#include <memory>

// The ICU locale name for dates and times in `locale`, with ASCII digits:
// counts are written in ASCII digits in every language, and a date beside a
// count on the same screen uses the same digits ("ar" gives
// "ar@numbers=latn", so Arabic month names with 0-9).
QByteArray icuDateLocaleId(const QLocale &locale);

// Dates as the locale writes them in its medium style ("Mar 7, 2025"), in the
// local time zone. One formatter is kept per locale: building one costs far
// more than using it, and a screen formats many dates at once.
class MediumDateFormatter {
public:
    MediumDateFormatter();
    ~MediumDateFormatter();
    MediumDateFormatter(const MediumDateFormatter &) = delete;
    MediumDateFormatter &operator=(const MediumDateFormatter &) = delete;

    QString format(Instant instant, const QLocale &locale = QLocale());

private:
    struct State;
    std::unique_ptr<State> m_state;
};
