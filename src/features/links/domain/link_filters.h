#pragma once

#include "features/links/domain/link.h"

#include <QList>

// The links whose title, URL or description contains a typed filter, in their
// input order. The query is trimmed and lower-cased; a blank query keeps the
// whole list. Matching is a plain substring test on lower-cased texts.
QList<Link> filterLinksByQuery(const QList<Link> &links, const QString &query);
