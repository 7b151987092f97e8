// Feeds arbitrary text to the instant parser that reads every stored date,
// both the database rule and the backup rule (zone-less text as local time).
// An instant read must come back unchanged from its own text form.
#include "core/utils/instant.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 256)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    if (const std::optional<Instant> parsed = Instant::parse(text)) {
        const QString iso = parsed->toIsoString();
        const std::optional<Instant> again = Instant::parse(iso);
        if (!again || *again != *parsed) {
            std::fprintf(stderr, "<%s> reads as %lld, written <%s>, which reads back as %s\n",
                         text.toUtf8().constData(), static_cast<long long>(parsed->micros()), iso.toUtf8().constData(),
                         again ? QByteArray::number(static_cast<qlonglong>(again->micros())).constData() : "nothing");
            std::abort();
        }
    }
    if (const std::optional<Instant> local = Instant::parseLenientLocal(text))
        local->toIsoString();
    return 0;
}
