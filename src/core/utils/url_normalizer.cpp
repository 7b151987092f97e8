#include "core/utils/url_normalizer.h"

// Placeholder until the full normaliser lands: compares addresses by their
// trimmed, lower-cased text.
QString UrlNormalizer::normalize(const QString &url)
{
    return url.trimmed().toLower();
}
